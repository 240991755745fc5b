/*
 * Checks the logic behind the main window's clock rows without drawing them. It covers the window
 * height for a count of rows, the reading of Windows colour numbers, and ClockRows. ClockRows
 * turns the selected entries of a World into name, time and DST texts for each row, and records
 * what changed since its previous Refresh. The fixture builds the World from a copied program
 * folder and routes its clock through the fixture's now, so a test moves time by assigning now
 * before calling Refresh.
 */
#include "shell/clock_rows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "program_folder.h"
#include "settings/settings_file.h"
#include "shell/flag_loading.h"
#include "ui/row_style.h"

namespace chronivo {
namespace {

// Summer and winter instants on the PC clock, given as year, month, day, hour, minute and second;
// the cases below expect Oslo at +0200 for the first and +0100 for the second.
const SerialDate kSummer = SerialDate::Compose(2024, 7, 1, 14, 0, 0);
const SerialDate kWinter = SerialDate::Compose(2024, 1, 15, 9, 30, 0);

TEST(ShellRowsHeight, BestHeightFollowsTheRowsInUse) {
    // Each row takes 600 twips; the controls under the rows come with every count.
    const int expected[] = {2220, 2820, 3420, 4020, 4620, 5220, 5820, 6420, 7020};
    // Rows one to nine add 600 each to a base of 1620, so four rows give 1620 + 4 × 600 = 4020.
    for (int rows = 1; rows <= 9; ++rows)
        EXPECT_EQ(BestHeightForRows(rows, 1234), expected[rows - 1]) << rows;
    // Any count outside one to nine leaves the height passed in, here 1234, unchanged.
    for (int rows : {0, 10, 11, -1}) EXPECT_EQ(BestHeightForRows(rows, 1234), 1234) << rows;
}

// A Windows colour number is 0x00BBGGRR: 7798600 is 0x76FF48, which gives red 0x48, green 0xFF and
// blue 0x76.
TEST(ShellRowsStyle, WindowsColourNumbersHaveRedInTheLowestByte) {
    struct Case {
        std::int32_t number;
        QColor colour;
    };
    const Case cases[] = {
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {7798600, QColor(0x48, 0xFF, 0x76)},
        {4194304, QColor(0, 0, 0x40)},
        {11927477, QColor(0xB5, 0xFF, 0xB5)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourFromWindowsNumber(c.number), c.colour) << c.number;
}

// The shell fixture's tables (GMT, Oslo with its alias Bergen on the EU rule, Iceland) with the
// own place Oslo, entry 3 Iceland and entry 4 Bergen, times as "hh:mm:ss TZO", and a PC clock
// the test sets.
class ShellRowsCompute : public ::testing::Test {
protected:
    // Places are looked up by name in the city list, so the lookups below come after
    // ReadCountryList.
    ShellRowsCompute() {
        const std::filesystem::path dir = folder.path().toStdString();
        test::CopyShellProgramFolder(dir);
        world.ProgramFolder = dir;
        // The clock lambda reads the member now at each call, so assigning now between two Refresh
        // calls moves the time the second one shows.
        world.Now = [this] { return now; };
        world.Cities.ReadCountryList(dir / "city.txt");
        InitializeFlags(world, boxes, nullptr);
        world.LoadTables();

        const char* places[] = {"", "Norway, Oslo", "GMT (UTC)", "Iceland", "Norway, Bergen"};
        for (int e = 1; e <= 4; ++e) {
            world.Entries[e].EntryCityName = places[e];
            world.Entries[e].EntryCity = world.Cities.GetCountryBinary(places[e]);
        }
        world.Config.TimeFormat = "hh:mm:ss TZO";
        world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
    }

    // Parses the selection list into the entries, then gives each selected entry its row; tests
    // call it before building a ClockRows.
    void Select(const std::string& list) {
        ParseSelectedEntries(world.Entries, list);
        AssignEntryRows(world);
    }

    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    World world;
    SerialDate now = kSummer;
};

// With Oslo at +0200 in summer, the UTC entry is the PC time less two hours, so 14:00 becomes
// 12:00; in winter it is one hour less. Bergen shares Oslo's rule, and with it Oslo's time and DST
// mark.
TEST_F(ShellRowsCompute, OwnPlaceGivesUtcAndEveryRowItsLocalTimeAndDst) {
    struct Case {
        SerialDate now;
        const char* oslo;
        const char* utc;
        const char* bergen;
        bool dst;
    };
    const Case cases[] = {
        {kSummer, "14:00:00 +0200", "12:00:00 +0000", "14:00:00 +0200", true},
        {kWinter, "09:30:00 +0100", "08:30:00 +0000", "09:30:00 +0100", false},
    };
    Select("1,2,4");
    ClockRows rows(world);
    for (const Case& c : cases) {
        now = c.now;
        const ClockRowsRefresh& r = rows.Refresh();
        ASSERT_EQ(r.ShownRows, 3);
        EXPECT_TRUE(r.OwnPlaceFirst);
        EXPECT_EQ(r.Rows[0].NameText, "Norway, Oslo");
        EXPECT_EQ(r.Rows[0].TimeText, c.oslo);
        EXPECT_EQ(r.Rows[0].DstChecked, c.dst);
        EXPECT_EQ(r.Rows[1].NameText, "GMT (UTC)");
        EXPECT_EQ(r.Rows[1].TimeText, c.utc);
        EXPECT_FALSE(r.Rows[1].DstChecked);
        EXPECT_EQ(r.Rows[2].TimeText, c.bergen);
        EXPECT_EQ(r.Rows[2].DstChecked, c.dst);

        EXPECT_EQ(world.Entries[kOwnEntry].EntryStdOffset, 1);
        EXPECT_EQ(world.Entries[kOwnEntry].EntryDstOffset, c.dst ? 1 : 0);
        EXPECT_EQ(world.Entries[kUtcEntry].EntryTime, c.now.AddHours(c.dst ? -2 : -1));
        EXPECT_EQ(world.Entries[4].EntryTime, c.now);
        EXPECT_FALSE(world.Entries[4].EntryDstStartRule.empty());
    }
}

// OwnPlaceFirst holds only when the first row shows the own entry: "1,3" starts with it, while
// "2,3" and "3,4" do not.
TEST_F(ShellRowsCompute, RowNumberMarkFollowsTheFirstRowsEntry) {
    for (const auto& [list, marked] : {std::pair{"1,3", true}, {"2,3", false}, {"3,4", false}}) {
        Select(list);
        EXPECT_EQ(ClockRows(world).Refresh().OwnPlaceFirst, marked) << list;
    }
}

// ClockRows compares each Refresh with the one before and marks only the texts that differ, so the
// caller writes only those to the controls.
TEST_F(ShellRowsCompute, OnlyChangedTextsAreWrittenAndFlagsOnlyWithNewNames) {
    Select("1,2,3");
    ClockRows rows(world);
    const ClockRowsRefresh& first = rows.Refresh();
    const char* flags[] = {"no.gif", "gb.gif", "is.gif"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(first.Updates[k].WriteName) << k;
        EXPECT_TRUE(first.Updates[k].WriteTime) << k;
        EXPECT_EQ(first.Updates[k].Flag, FlagChange::Show) << k;
        EXPECT_EQ(first.Updates[k].FlagPicture, flags[k]) << k;
    }

    // The same second again: nothing to write.
    const ClockRowsRefresh& same = rows.Refresh();
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(same.Updates[k].WriteName) << k;
        EXPECT_FALSE(same.Updates[k].WriteTime) << k;
        EXPECT_EQ(same.Updates[k].Flag, FlagChange::Keep) << k;
    }

    // A second later only the times change.
    now = now.AddSeconds(1);
    const ClockRowsRefresh& tick = rows.Refresh();
    // Rows[2] is Iceland, at +0000 all year, so one second after 12:00:00 UTC it reads 12:00:01.
    EXPECT_EQ(tick.Rows[2].TimeText, "12:00:01 +0000");
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(tick.Updates[k].WriteName) << k;
        EXPECT_TRUE(tick.Updates[k].WriteTime) << k;
        EXPECT_EQ(tick.Updates[k].Flag, FlagChange::Keep) << k;
    }

    // Changed rows rewrite every name and flag once.
    rows.SetRowsChanged();
    const ClockRowsRefresh& changed = rows.Refresh();
    // Refresh clears the changed mark, so the forced rewrite lasts for one Refresh only; the times
    // did not move, so no time is written.
    EXPECT_FALSE(rows.RowsChanged());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(changed.Updates[k].WriteName) << k;
        EXPECT_FALSE(changed.Updates[k].WriteTime) << k;
        EXPECT_EQ(changed.Updates[k].Flag, FlagChange::Show) << k;
    }
    EXPECT_EQ(rows.Refresh().Updates[0].Flag, FlagChange::Keep);

    // An own name is a new name text: the row is rewritten and its flag fetched.
    world.Entries[3].EntryOwnName = "Reykjavik office";
    // The own name replaces the place's name as the row's text, while the flag still comes from
    // the place, here Iceland's picture.
    const ClockRowsRefresh& renamed = rows.Refresh();
    EXPECT_EQ(renamed.Rows[2].NameText, "Reykjavik office");
    EXPECT_TRUE(renamed.Updates[2].WriteName);
    EXPECT_EQ(renamed.Updates[2].FlagPicture, "is.gif");
    EXPECT_FALSE(renamed.Updates[0].WriteName);
}

// The fixture gives entry 5 only a name and no city lookup, and leaves entry 6 untouched.
TEST_F(ShellRowsCompute, UnknownPlacesShowTheirNameAndAHintInsteadOfATime) {
    world.Entries[5].EntryCityName = "Atlantis, Poseidonia";
    Select("1,5,6");
    ClockRows rows(world);
    const ClockRowsRefresh& r = rows.Refresh();
    EXPECT_EQ(r.Rows[1].NameText, "Atlantis, Poseidonia");
    EXPECT_EQ(r.Rows[1].TimeText, kUnknownEntryText);
    EXPECT_FALSE(r.Rows[1].DstChecked);
    EXPECT_EQ(r.Updates[1].Flag, FlagChange::Hide);
    // A selected entry without any place shows nothing.
    EXPECT_EQ(r.Rows[2].NameText, "");
    EXPECT_EQ(r.Rows[2].TimeText, "");
    EXPECT_EQ(r.Updates[2].Flag, FlagChange::Hide);
}

// With the own place unknown, no offset can be taken off, so the PC clock's 14:00 stands as UTC
// and Bergen in summer shows 16:00 +0200.
TEST_F(ShellRowsCompute, UnknownOwnPlaceTakesThePcClockAsUtc) {
    world.Entries[kOwnEntry] = Entry{};
    world.Entries[kOwnEntry].EntryCityName = "Atlantis, Poseidonia";
    Select("1,2,4");
    ClockRows rows(world);
    const ClockRowsRefresh& r = rows.Refresh();
    EXPECT_EQ(r.Rows[0].TimeText, kUnknownEntryText);
    EXPECT_EQ(r.Rows[1].TimeText, "14:00:00 +0000");
    EXPECT_EQ(r.Rows[2].TimeText, "16:00:00 +0200");
}

// Entries 5 to kEntryCount become copies of Iceland, so every selected row has a place. All eleven
// selected entries are kept in RowCount, but only the first nine reach the rows, the ninth being
// entry 9.
TEST_F(ShellRowsCompute, MoreThanNineSelectedEntriesShowTheFirstNine) {
    for (int e = 5; e <= kEntryCount; ++e) world.Entries[e] = world.Entries[3];
    Select("1,2,3,4,5,6,7,8,9,10,11");
    ASSERT_EQ(world.Config.RowCount, 11);
    ClockRows rows(world);
    const ClockRowsRefresh& r = rows.Refresh();
    EXPECT_EQ(r.ShownRows, 9);
    EXPECT_EQ(r.Rows[8].Entry, 9);
}

// The flag table gains a region row for Bergen, the city list is read again with it, and entry 4
// is then looked up anew in the reread list. ShowStateFlag is read at each FlagPictureOf call, so
// one ClockRows serves both settings. A city index of 0 gives no picture.
TEST_F(ShellRowsCompute, StateFlagOrCountryFlagBySetting) {
    // Bergen gets a region row with its own picture and the country's.
    FlagTable flags = world.Flags;
    flags.Add({"NOR", "Norway", "Bergen", "bergen.gif", "no.gif"});
    world.Flags = flags;
    world.Cities.ReadCountryList(world.ProgramFolder / "city.txt", &world.Flags);
    world.Entries[4].EntryCity = world.Cities.GetCountryBinary("Norway, Bergen");
    ClockRows rows(world);

    world.Config.ShowStateFlag = false;
    EXPECT_EQ(rows.FlagPictureOf(4), "no.gif");
    world.Config.ShowStateFlag = true;
    EXPECT_EQ(rows.FlagPictureOf(4), "bergen.gif");
    EXPECT_EQ(rows.FlagPictureOf(3), "is.gif") << "a country row has one picture";
    EXPECT_EQ(rows.FlagPictureOf(kUtcEntry), "gb.gif");
    world.Entries[5].EntryCity = 0;
    EXPECT_EQ(rows.FlagPictureOf(5), "");
}

}  // namespace
}  // namespace chronivo
