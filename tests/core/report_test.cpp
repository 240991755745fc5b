// The report writers' checks and the rules the golden files of chronivo-cli's tests do not show
// on their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/history_report.h"
#include "reports/meeting_report.h"
#include "reports/report_file.h"
#include "reports/time_report.h"
#include "reports/yearly_report.h"
#include "support/fixture_world.h"

namespace {

using namespace chronivo;

// Checks the report builders against a small fixture world loaded from the reports fixture folder,
// with the clock fixed at noon on 15 June 2009. Refused time and meeting inputs must give an exact
// message and the name of the form box to focus. Time reports refuse when there is no fixed city
// or no favorites. Sort lines carry a key for each order ahead of a padded item number. Yearly and
// history reports must reach years far past the clock, and the meeting report has one line per
// hour of City1 on the DST change days. The report file test stands apart and uses its own
// temporary folder.
const std::filesystem::path kReportTables = std::filesystem::path(CHRONIVO_FIXTURES) / "reports";
// Every report is made as if now were this instant, so results that depend on the current year
// stay fixed.
const SerialDate kReportNow = SerialDate::Compose(2009, 6, 15, 12, 0, 0);

class Reports : public ::testing::Test {
protected:
    // The tables must be loaded before FillZoneColumns fills the zone columns, and the sort-line
    // test calls FillZoneColumns again after changing the decimal separator.
    void SetUp() override {
        world.ProgramFolder = kReportTables;
        test::LoadTablesAt(world, kReportTables, kReportNow);
        world.FillZoneColumns();
        world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 1);
        // The own entry is set to the Euro city at GMT+1 with one hour of DST.
        Entry& own = world.Entries[kOwnEntry];
        own.EntryCity = City("Testland, Euro");
        own.EntryStdOffset = 1;
        own.EntryDstOffset = 1;
    }
    // Looks a city up by name in the fixture tables; the tests use 0 for no city at all.
    int City(const std::string& name) const { return test::CityNamed(world, name); }
    // Builds a report request for the Euro city at 10:00 on 15 June 2009 for the year 2009; each
    // test then changes single fields from here.
    TimeReportRequest Request(TimeReportKind kind) const {
        TimeReportRequest r;
        r.FixedCity = City("Testland, Euro");
        r.Entered = SerialDate::Compose(2009, 6, 15, 10, 0, 0);
        r.Kind = kind;
        r.YearText = "2009";
        return r;
    }

    World world;
};

TEST_F(Reports, TypedTimeChecksNameTheirBox) {
    struct Case {
        TimeInputTexts texts;
        const char* message;  // nullptr: accepted
        const char* field;
    };
    // Each case spoils one box only, so the expected refusal is that box's own. An hour of 23.6 is
    // refused by the less-than-24 check although it is below 24, so that check does not compare
    // the raw value.
    const Case cases[] = {
        {{"10", "0", "0", "15", "June", "2009"}, nullptr, ""},
        {{"x", "0", "0", "15", "June", "2009"}, "Hour(s) be must numerical", "txtHour"},
        {{"23.6", "0", "0", "15", "June", "2009"}, "Hour(s) must be less than 24", "txtHour"},
        {{"10", "", "0", "15", "June", "2009"}, "Minute(s) must be numerical", "txtMinute"},
        {{"10", "60", "0", "15", "June", "2009"}, "Minute(s) must be less than 60", "txtMinute"},
        {{"10", "0", "s", "15", "June", "2009"}, "Second(s) must be numerical", "txtSec"},
        {{"10", "0", "60", "15", "June", "2009"}, "Second(s) must be less than 60", "txtSec"},
        {{"10", "0", "0", "15", "June", "MMIX"}, "Year must be numerical", "txtYear"},
        {{"10", "0", "0", "1st", "June", "2009"}, "Day of month must be numerical", "txtDay"},
        {{"10", "0", "0", "32", "June", "2009"},
         "Day of month must be less than or equal 31",
         "txtDay"},
        {{"10", "0", "0", "15", "june", "2009"},
         "Month must be one of the month names",
         "cmbMonth"},
        // Day 0 and 31 June roll over; only the length of the field is checked.
        {{"10", "0", "0", "0", "June", "2009"}, nullptr, ""},
        {{"10", "0", "0", "31", "June", "2009"}, nullptr, ""},
    };
    // An accepted case must give no refusal; a refused one must carry both the exact message and
    // the box name.
    for (const Case& c : cases) {
        const auto refusal = CheckTimeInputs(c.texts, world.Names);
        if (!c.message) {
            EXPECT_FALSE(refusal) << refusal->Message;
            continue;
        }
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->Message, c.message);
        EXPECT_EQ(refusal->Field, c.field);
    }
    // Day 31 of June rolls into 1 July with the time of day kept.
    EXPECT_EQ(EnteredTime({"10", "5", "7", "31", "June", "2009"}, world.Names),
              SerialDate::Compose(2009, 7, 1, 10, 5, 7));
    // Day 0 of March is the last day of February, the 28th because 2009 is not a leap year.
    EXPECT_EQ(EnteredTime({"0", "0", "0", "0", "March", "2009"}, world.Names),
              SerialDate::Compose(2009, 2, 28));
}

// Refused reports leave Lines empty, so nothing is written for them.
TEST_F(Reports, TimeReportRefusalsWriteNothing) {
    TimeReportRequest noFixed = Request(TimeReportKind::MainWindowCities);
    noFixed.FixedCity = 0;
    const TimeReport a = MakeTimeReport(world, noFixed, kReportNow);
    ASSERT_TRUE(a.Refused);
    EXPECT_EQ(a.Refused->Message, "Please select City by clicking in the box below");
    EXPECT_EQ(a.Refused->Field, "txtFixedCity");
    EXPECT_TRUE(a.Lines.empty());

    // The fixture config has no favorites, so this report is refused with an empty box name.
    const TimeReport b = MakeTimeReport(world, Request(TimeReportKind::Favorites), kReportNow);
    ASSERT_TRUE(b.Refused);
    EXPECT_EQ(b.Refused->Message,
              "Please define favorites before using them in a report\nHint: use the Manage "
              "Favorites button");
    EXPECT_EQ(b.Refused->Field, "");
}

TEST_F(Reports, FavoritesWithoutAPlaceAreReportedAndCounted) {
    // Ghost has city 0, a favorite with no place; it is still listed as an unknown entry, and its
    // 1-based position after sorting is returned.
    world.Config.Favorites = {{"Friend", City("Testland, Half")}, {"Ghost", 0}};
    TimeReportRequest r = Request(TimeReportKind::Favorites);
    r.Order = ReportOrder::Country;
    const TimeReport report = MakeTimeReport(world, r, kReportNow);
    ASSERT_FALSE(report.Refused);
    // "###" sorts before every name, so the unknown place is item 1.
    EXPECT_EQ(report.UnknownFavorites, std::vector<int>{1});
    EXPECT_NE(std::find(report.Lines.begin(), report.Lines.end(), "Unknown entry : Ghost"),
              report.Lines.end());
}

TEST_F(Reports, SortLinesByOrder) {
    const int half = City("Testland, Half"), euro = City("Testland, Euro"),
              plain = City("Testland, Plain");
    struct Case {
        int city;
        ReportOrder order;
        const char* line;
    };
    // The GmtOffset key is a fixed-width number with two decimals (25.50, 23.00), and "###" stands
    // for no DST date or no city. Original order uses the item number itself as the key.
    const Case cases[] = {
        {half, ReportOrder::Country, "Testland, Half:0012"},
        {half, ReportOrder::City, "Half:0012"},
        {half, ReportOrder::GmtOffset, "25.50:0012"},
        {half, ReportOrder::Original, "0012:0012"},
        {half, ReportOrder::Iso, "TST:0012"},
        {half, ReportOrder::DstStart, "###:0012"},
        {euro, ReportOrder::DstStart, "2009-03-29 02.00.00:0012"},
        {euro, ReportOrder::DstEnd, "2009-10-25 03.00.00:0012"},
        {plain, ReportOrder::GmtOffset, "23.00:0012"},
        {0, ReportOrder::Country, "###:0012"},
        {0, ReportOrder::Original, "0012:0012"},
    };
    // Each line is the key for the order, a colon, then item 12 padded to four digits.
    for (const Case& c : cases) EXPECT_EQ(MakeSortLine(world, c.city, 12, "2009", c.order), c.line);
    // The comma shows up in the offset key only after FillZoneColumns has run again.
    world.DecimalSeparator = ',';
    world.FillZoneColumns();
    EXPECT_EQ(MakeSortLine(world, half, 7, "2009", ReportOrder::GmtOffset), "25,50:0007");
}

// Rule lines that run on to "max" must reach the year asked for, wherever the clock stands.
TEST_F(Reports, OpenEndedRulesReachTheReportedYear) {
    // 2040 lies far past the 2009 clock, yet the open-ended rule lines must still give an
    // entering-DST line in that year.
    const YearlyReport later = MakeYearlyReport(world, "2040", kReportNow);
    ASSERT_FALSE(later.Refused);
    EXPECT_EQ(later.Year, 2040);
    EXPECT_NE(std::find(later.Lines.begin(), later.Lines.end(),
                        "(1) Otherland, Euro (GMT+1) \u00ae is entering DST"),
              later.Lines.end());

    // History is limited to 2040 alone, and format slots 2 and 3 give the left and right side of
    // each "... = ..." line.
    world.Config.HistFromYear = "2040";
    world.Config.HistToYear = "2040";
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss' = '", 2);
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 3);
    const ReportLines history = PrintHistory(world, City("Testland, Euro"), kReportNow);
    // Each change gives two lines, for the second before it and the first second of it. The left
    // side 00:59:59 plus the one-hour standard offset is the right side 01:59:59. At 01:00:00 the
    // right side jumps to 03:00:00 in March and falls back from 02:59:59 to 02:00:00 in October.
    const ReportLines expected = {
        "2040-03-25 00:59:59 = 2040-03-25 01:59:59", "2040-03-25 01:00:00 = 2040-03-25 03:00:00",
        "2040-10-28 00:59:59 = 2040-10-28 02:59:59", "2040-10-28 01:00:00 = 2040-10-28 02:00:00"};
    EXPECT_EQ(history, expected);
}

TEST_F(Reports, YearlyReportAnswers) {
    // A blank year text cancels the report rather than refusing it.
    EXPECT_TRUE(MakeYearlyReport(world, "  ", kReportNow).Cancelled);
    // The year is trimmed and rounded to 2008 for the work, but the head line repeats the trimmed
    // text as typed.
    const YearlyReport rounded = MakeYearlyReport(world, " 2008.4 ", kReportNow);
    EXPECT_EQ(rounded.Year, 2008);
    EXPECT_EQ(rounded.Lines.front(), "Yearly DST changes Report for Year 2008.4");
}

TEST_F(Reports, ZoneSignaturesAndTheirList) {
    // The country part ends at the first "-", "," or "(".
    EXPECT_EQ(ZoneSignature(world, City("Testland, Euro"), 1, "LastSunMar@2", "LastSunOct@3"),
              "Testland 1 LastSunMar@2 LastSunOct@3");
    // The empty rule names leave two trailing blanks, one before each empty part; "GMT (UTC)"
    // gives the country part "GMT" because the part ends at the "(".
    EXPECT_EQ(ZoneSignature(world, City("GMT (UTC)"), -3.5, "", ""), "GMT -3.5  ");

    std::vector<std::string> list;
    // An unseen signature is added and reported as not listed; the second call then finds it.
    EXPECT_FALSE(ZoneAlreadyListed("A 1  ", list));
    EXPECT_TRUE(ZoneAlreadyListed("A 1  ", list));
    // The 600 new signatures overflow the list, which stops at 500 entries: the one added earlier
    // plus the first 499 here.
    for (int i = 0; i < 600; ++i) ZoneAlreadyListed("zone " + std::to_string(i), list);
    // A full list remembers no more, so later places with these signatures are taken too.
    EXPECT_EQ(list.size(), 500u);
    // "zone 599" was never stored, so it is reported as new again.
    EXPECT_FALSE(ZoneAlreadyListed("zone 599", list));
}

TEST_F(Reports, MeetingDayHasOneLinePerHourOfCity1) {
    // The text fields are the day, month and year, then City1's start and end, then City2's start
    // and end, all in hours.
    MeetingRequest r{City("Testland, Euro"),
                     City("Testland, Plain"),
                     "29",
                     "March",
                     "2009",
                     "8",
                     "16",
                     "8",
                     "16"};
    const auto hourLines = [&] {
        const MeetingReport report = MakeMeetingReport(world, r, kReportNow);
        EXPECT_FALSE(report.Refused);
        return report.Lines.size() - 10;  // the head has ten lines
    };
    // 29 March 2009 is the Euro spring change and has 23 hours, 25 October is the autumn change
    // with 25 hours, and 15 June has the usual 24.
    EXPECT_EQ(hourLines(), 23u);
    r.Day = "25";
    r.Month = "October";
    EXPECT_EQ(hourLines(), 25u);
    r.Day = "15";
    r.Month = "June";
    EXPECT_EQ(hourLines(), 24u);
}

TEST_F(Reports, MeetingChecksNameTheirBox) {
    const int euro = City("Testland, Euro"), plain = City("Testland, Plain");
    struct Case {
        MeetingRequest request;
        const char* message;
        const char* field;
    };
    // Each case fails exactly one check: a missing city, a non-numeric hour, an hour outside 0-24,
    // a start not before its end (17 to 16, or 8 to 7.5), or a bad day or month.
    const Case cases[] = {
        {{euro, 0, "15", "June", "2009", "8", "16", "8", "16"},
         "You must choose the cities first",
         ""},
        {{euro, plain, "15", "June", "2009", "eight", "16", "8", "16"},
         "The Start of City1 is not numeric",
         "txtCity1Start"},
        {{euro, plain, "15", "June", "2009", "8", "16", "8", ""},
         "The End of City2 is not numeric",
         "txtCity2End"},
        {{euro, plain, "15", "June", "2009", "8", "16", "-1", "16"},
         "The Start of City2 is not 0-24",
         "txtCity2Start"},
        {{euro, plain, "15", "June", "2009", "17", "16", "8", "16"},
         "Start of City1 must be before End",
         "txtCity1Start"},
        {{euro, plain, "15", "June", "2009", "8", "16", "8", "7.5"},
         "Start of City2 must be before End",
         "txtCity2Start"},
        {{euro, plain, "x", "June", "2009", "8", "16", "8", "16"},
         "Day of month must be numerical",
         "txtDay"},
        {{euro, plain, "15", "Juni", "2009", "8", "16", "8", "16"},
         "Month must be one of the month names",
         "cmbMonth"},
    };
    // Every refusal must also leave the lines empty.
    for (const Case& c : cases) {
        const MeetingReport report = MakeMeetingReport(world, c.request, kReportNow);
        ASSERT_TRUE(report.Refused) << c.message;
        EXPECT_EQ(report.Refused->Message, c.message);
        EXPECT_EQ(report.Refused->Field, c.field);
        EXPECT_TRUE(report.Lines.empty());
    }
    // Equal start and end are accepted and mark no hour.
    const MeetingReport none = MakeMeetingReport(
        world, {euro, plain, "15", "June", "2009", "9", "9", "0", "24"}, kReportNow);
    ASSERT_FALSE(none.Refused);
    // City2's window covers the whole day here, yet no hour carries the " * " mark, so an hour is
    // marked only when City1's window covers it as well.
    for (const std::string& line : none.Lines)
        EXPECT_EQ(line.find(" * "), std::string::npos) << line;
}

TEST(ReportFile, ReplacesTheWholeFileOrLeavesTheOldOne) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "chronivo-report-file-test";
    // The folder is removed first so that a file left by an earlier run cannot affect the first
    // write.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kReportFileName;
    // Reads in binary so the text is compared byte for byte, with each line ending in a single
    // line feed.
    const auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(WriteReportFile(file, {"a much longer first report", "", "with three lines"}));
    // A shorter report written after a longer one must leave no tail of the old text behind.
    ASSERT_TRUE(WriteReportFile(file, {"short"}));
    EXPECT_EQ(read(), "short\n");
    // A folder in the way of the file: the old report stays as it was.
    EXPECT_FALSE(WriteReportFile(folder / "missing" / kReportFileName, {"x"}));
    EXPECT_EQ(read(), "short\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
