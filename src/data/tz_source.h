#pragma once

// The IANA tz database in zic's input form (the compact tzdata.zi), read into rules, zones and
// links, and the exact expansion of a rule set into its transitions. Everything works in whole
// seconds: instants are seconds since 1970-01-01 00:00 UTC, wall-clock values the same count
// taken on the local clock.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/civil_days.h"

namespace chronivo::tz {

// What "max" in a rule's TO field stands for: the last year the program takes.
inline constexpr int kMaxYear = 9999;

extern const char* const kMonths[12];   // "Jan" .. "Dec"
extern const char* const kWeekdays[7];  // "Mon" .. "Sun"

using chronivo::CivilFromDays;
using chronivo::DaysFromCivil;
using chronivo::FloorDiv;
using Civil = chronivo::CivilDay;
int YearOf(std::int64_t instant);

// The ON field of a rule or until: a fixed day, the last weekday of the month, or the first
// weekday on or after (kOnOrAfter) / on or before (kOnOrBefore) a day.
struct DaySpec {
    enum class Kind { kFixed, kLast, kOnOrAfter, kOnOrBefore };
    Kind kind = Kind::kFixed;
    int weekday = -1;  // 0 = Monday .. 6 = Sunday
    int day = 1;
    std::int64_t Days(std::int64_t year, int month) const;
};

// An AT or until time: 'w' wall clock, 's' standard time, 'u' UTC.
struct RuleLine {
    int fromYear = 0, toYear = 0;
    int month = 1;
    DaySpec on;
    std::int64_t at = 0;
    char atKind = 'w';
    std::int64_t save = 0;
};

struct Until {
    int year = 0, month = 1;
    DaySpec on;
    std::int64_t at = 0;
    char kind = 'w';
};

struct ZoneLine {
    std::int64_t stdoff = 0;
    std::string rules;  // "-", a rule name, or empty when a fixed save is given
    std::int64_t fixedSave = 0;
    std::optional<Until> until;  // none on a zone's last line
};

struct Source {
    std::string version;
    std::map<std::string, std::vector<RuleLine>> rules;
    std::map<std::string, std::vector<ZoneLine>> zones;
    std::map<std::string, std::string> links;  // link name -> target
    std::vector<std::string> errors;           // "line N: why", one per line not understood

    // The zone a name stands for, following links; the name itself when it is no link.
    std::string Canonical(std::string name) const;
};

Source ReadSource(const std::string& text);
// Reads tzdata.zi; a file that cannot be read gives one error.
Source ReadSourceFile(const std::filesystem::path& file);

// One transition of a rule set: its year, the rule line that made it, its local date (days
// since 1970) and the save in force before and after it.
struct RuleEvent {
    int year = 0;
    const RuleLine* rule = nullptr;
    std::int64_t days = 0;
    std::int64_t before = 0, after = 0;
    std::int64_t Instant(std::int64_t stdoff) const;
};

// Every transition of a rule set up to lastYear, in order.
std::vector<RuleEvent> ExpandRules(const std::vector<RuleLine>& lines, int lastYear);
int LastExplicitYear(const std::vector<RuleLine>& lines);

}  // namespace chronivo::tz
