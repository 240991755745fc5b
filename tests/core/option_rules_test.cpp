/*
 * Tests the option rules that turn choices into settings: hour-format buttons rewriting a format
 * string and the TimeFormats state they share, a typed format mapped back to its button, year
 * boxes checked and saved, and the cap on selected entries.
 */
#include "engine/option_rules.h"

#include <gtest/gtest.h>

namespace chronivo {
namespace {

TEST(OptionRules, HourFormatButtonsRewriteTheFormatAndTheClock) {
    TimeFormats formats;
    formats.LastAMPMtype = "AM/PM";
    // The existing AM/PM marker is swapped in place for the chosen one, which is also remembered
    // in LastAMPMtype.
    std::string text = ChooseHourFormat("hh:mm:ss AM/PM WWW", "am/pm", formats);
    EXPECT_EQ(text, "hh:mm:ss am/pm WWW");
    EXPECT_EQ(formats.LastAMPMtype, "am/pm");
    EXPECT_TRUE(formats.UseAMPM);

    text = ChooseHourFormat(text, "a/p", formats);
    EXPECT_EQ(text, "hh:mm:ssa/p WWW") << "a/p goes in without a blank";

    // Choosing 24 hour drops the marker with its blank and turns UseAMPM off.
    text = ChooseHourFormat(text, "24 hour", formats);
    EXPECT_EQ(text, "hh:mm:ss WWW");
    EXPECT_FALSE(formats.UseAMPM);
    EXPECT_EQ(formats.LastAMPMtype, "a/p") << "the marker to come back to stays";
}

TEST(OptionRules, TypedFormatSelectsItsHourButton) {
    const std::pair<const char*, const char*> cases[] = {
        {"h:mm:ssa/p TZO", "a/p"}, {"h:mm am/pm", "am/pm"}, {"h:mm AM/PM a/p", "AM/PM"},
        {"h:mm Am/Pm", "24 hour"}, {"hh:mm", "24 hour"},
    };
    // The first marker in the text decides, and matching is case-sensitive, so "Am/Pm" reads as 24
    // hour.
    for (const auto& [format, button] : cases) EXPECT_EQ(HourFormatOf(format), button) << format;
}

TEST(OptionRules, YearBoxesAcceptOneTo3000) {
    struct Case {
        const char* text;
        const char* which;
        const char* problem;
    };
    // An empty box passes; 1 and 3000 are both accepted. "-5" is a range problem, while "19x" is a
    // numeric one.
    const Case cases[] = {
        {"", "From", ""},
        {"1", "From", ""},
        {"3000", "To", ""},
        {"3001", "To", "To Year must be between 1 and 3000"},
        {"0", "From", "From Year must be between 1 and 3000"},
        {"-5", "From", "From Year must be between 1 and 3000"},
        {"19x", "From", "From Year has to be numeric"},
        {"abc", "To", "To Year has to be numeric"},
    };
    for (const Case& c : cases) EXPECT_EQ(YearProblem(c.text, c.which), c.problem) << c.text;

    std::string setting = "1900";
    SaveYear("3001", setting);
    EXPECT_EQ(setting, "1900") << "a refused year leaves the setting";
    SaveYear("2000", setting);
    EXPECT_EQ(setting, "2000");
    SaveYear("", setting);
    EXPECT_EQ(setting, "") << "an emptied box clears it";
}

TEST(OptionRules, AtMostNineEntriesAreSelectedAndEntryOneWhenNone) {
    EntryArray entries;
    std::array<bool, kEntryCount + 1> checked{};
    checked.fill(true);
    int rows = 0;
    // With every box checked, only the first nine entries are selected and nine rows result.
    EXPECT_EQ(SelectCheckedEntries(entries, checked, rows), 2);
    EXPECT_EQ(rows, 9);
    for (int e = 1; e <= kEntryCount; ++e) EXPECT_EQ(entries[e].EntrySelected, e <= 9) << e;

    checked.fill(false);
    // When nothing is checked, the own entry alone is selected, giving one row.
    EXPECT_EQ(SelectCheckedEntries(entries, checked, rows), 0);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(entries[kOwnEntry].EntrySelected);
    EXPECT_FALSE(entries[3].EntrySelected);
}

}  // namespace
}  // namespace chronivo
