#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_rules.h"
#include "base/serial_date.h"

namespace chronivo {

class CityTable;

// Splits a line at TAB characters into four fields; everything after the third TAB goes into
// field 4, further TABs dropped.
std::array<std::string_view, 4> SplitTabFields(std::string_view line);

// A rule line's From and To rules and DST amount, read once when the time engine first
// evaluates the line.
struct ParsedRuleLine {
    std::string From, To;  // without "(UTC)"
    bool FromUtc = false, ToUtc = false;
    RuleSpec FromSpec, ToSpec;
    double Amount = 1;
};

// One kept line of Historic.txt with its TAB fields.
struct HistoricLine {
    std::string text;
    std::array<std::string, 4> fields;
    bool skippableRuleLine = false;
    mutable std::optional<ParsedRuleLine> parsedRule;
};

// The historic zone table: rule blocks (yearly DST rules) and, for each place, a header line
// followed by zone lines. Read once at start-up; places of the city table are linked to their
// header line.
class HistoricTable {
public:
    static constexpr int kLineCapacity = 7000;
    static constexpr int kRuleCapacity = 500;

    // Reads the lines of Historic.txt, links `cities` and returns the lines for
    // HistoricError.txt. `now` presets the rule check's date. Throws FatalError("ReadHistoric")
    // past the line capacity and AbortError past the rule capacity.
    std::vector<std::string> ReadHistoric(const std::vector<std::string>& fileLines,
                                          CityTable& cities, SerialDate now);
    // The same from a file; also writes HistoricError.txt. Throws FatalError("ReadHistoric") when
    // either file cannot be read or written.
    std::vector<std::string> ReadHistoric(const std::filesystem::path& historicFile,
                                          const std::filesystem::path& errorFile,
                                          CityTable& cities, SerialDate now);

    int HistoricLineCount() const { return static_cast<int>(lines_.size()) - 1; }
    // Kept lines 1..HistoricLineCount().
    const HistoricLine& Line(int k) const { return lines_[static_cast<std::size_t>(k)]; }
    const std::string& HistoricLines(int k) const { return Line(k).text; }
    bool SkippableRuleLine(int k) const { return Line(k).skippableRuleLine; }

    int RuleCount() const { return static_cast<int>(ruleNames_.size()) - 1; }
    const std::string& RuleNames(int i) const { return ruleNames_[static_cast<std::size_t>(i)]; }
    int RuleHeaderLine(int i) const { return ruleHeaderLines_[static_cast<std::size_t>(i)]; }
    // True when a rule block of that exact name exists.
    bool RuleExists(std::string_view name) const { return LastRuleBlock(name) != 0; }
    // The last rule block of that name; 0 when there is none.
    int LastRuleBlock(std::string_view name) const;

private:
    std::vector<HistoricLine> lines_{1};
    std::vector<std::string> ruleNames_{1};
    std::vector<int> ruleHeaderLines_{0};
};

// The checks of Historic.txt's fields, each writing its messages to `errors`.
namespace historic_checks {
bool CheckGmtOffset(std::string_view text);
// `lastYear` in/out; false (and messages) when the field is wrong.
bool CheckYear(std::string_view field, int& lastYear, std::vector<std::string>& errors);
bool CheckYearRange(std::string_view field, int& lastYear, std::vector<std::string>& errors);
// `previousUntil` in/out.
bool CheckUntilDate(std::string_view field, SerialDate& previousUntil,
                    std::vector<std::string>& errors);
std::string ConvertSpecialRule(std::string_view rule);
}  // namespace historic_checks

}  // namespace chronivo
