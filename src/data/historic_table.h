#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "base/serial_date.h"

namespace chronivo {

class CityTable;

// Splits a line at TAB characters into four fields; everything after the third TAB goes into
// field 4, further TABs dropped.
std::array<std::string_view, 4> SplitTabFields(std::string_view line);

// A data line (a zone or rule line) begins with a digit or "-".
bool IsDataLine(std::string_view line);

// A zone line read into values: the standard offset, the fixed DST, the until, and the rule
// block it names.
struct ZoneLineValues {
    double StdOffset = 0;
    double FixedDst = 0;
    bool UntilMax = true;
    SerialDate UntilWallClock;  // the until on the place's wall clock, DST included
    // The until less the standard offset and the fixed DST: UTC but for the rules' DST at the
    // until. 1 January 3000 for "max".
    SerialDate UntilUtc;
    int UntilYear = 3000;  // the year of UntilUtc
    bool HasRule = false;  // the rule field is not "-"
    // The first rule line of the last block of that name; line 1 when there is no such block.
    int FirstRuleLine = 1;
};

// A rule line read into values: its years, its From and To rules and its DST amount.
struct RuleLineValues {
    // The years field by its length: YYYY, YYYY-max, YYYY-YYYY; any other length keeps the
    // years of the line before.
    enum class Years { kOne, kOpenEnded, kRange, kUnchanged };
    Years Form = Years::kUnchanged;
    int FromYear = 0;
    int ToYear = 0;        // not for kOpenEnded, whose last year depends on the present
    std::string From, To;  // without "(UTC)"; "@" for none
    bool FromUtc = false, ToUtc = false;
    RuleSpec FromSpec, ToSpec;
    double Amount = 1;
    // A marked line of the leading run whose last year, once past, can be skipped unevaluated.
    bool Expires = false;
    int LastYear = 0;
};

// One kept line of Historic.txt with its TAB fields and, for a data line, its values.
struct HistoricLine {
    std::string text;
    std::array<std::string, 4> fields;
    bool skippableRuleLine = false;
    // A data line begins with a digit or "-"; the rule walk takes only lines that begin with a
    // digit.
    bool IsDataLine = false;
    bool StartsWithDigit = false;
    // A zone line whose offset or until the check cannot read has no values: its place has no
    // historic data, and should the engine meet it, it stops with an error rather than guess.
    bool Unreadable = false;
    // The line read as a zone line and as a rule line. A value that cannot be read fails only
    // when the engine uses it, with the error it would have met reading the text.
    ZoneLineValues Zone;
    RuleLineValues Rule;
    std::optional<FatalError> ZoneError, RuleError;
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
                                          const std::filesystem::path& errorFile, CityTable& cities,
                                          SerialDate now);

    int HistoricLineCount() const { return static_cast<int>(lines_.size()) - 1; }
    // Counts the readings, so that what was computed from an earlier one can tell it is stale.
    int Generation() const { return generation_; }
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
    // The steps of a reading: each line kept, rule block headers, the check of a rule or zone
    // line, place headers and links, then the places given their zone lines.
    struct Reading;
    std::array<std::string_view, 4> KeepLine(const Reading& r, const std::string& raw);
    void StartRuleBlock(Reading& r, const std::string& raw);
    void CheckDataLine(Reading& r, const std::string& raw);
    void ReadPlaceOrLink(Reading& r, const std::string& raw,
                         const std::array<std::string_view, 4>& fields);
    void GivePlacesTheirLines(Reading& r) const;
    void ReadLineValues();

    std::vector<HistoricLine> lines_{1};
    std::vector<std::string> ruleNames_{1};
    std::vector<int> ruleHeaderLines_{0};
    int generation_ = 0;
};

// The checks of Historic.txt's fields, each writing its messages to `errors`.
namespace historic_checks {
bool CheckGmtOffset(std::string_view text);
// `lastYear` in/out; false (and messages) when the field is wrong.
bool CheckYear(std::string_view field, int& lastYear, std::vector<std::string>& errors);
bool CheckYearRange(std::string_view field, int& lastYear, std::vector<std::string>& errors);
// The until instant on the wall clock (1 January for a year); nothing when the field cannot be
// read.
std::optional<SerialDate> ReadUntilField(std::string_view field);
// `previousUntil` in/out.
bool CheckUntilDate(std::string_view field, SerialDate& previousUntil,
                    std::vector<std::string>& errors);
std::string ConvertSpecialRule(std::string_view rule);
}  // namespace historic_checks

}  // namespace chronivo
