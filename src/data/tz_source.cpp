/*
 * Parses tzdata.zi text into rule sets, lists of zone lines and links, each keyed by name, and
 * expands a rule set into dated transitions. ReadSource cuts each line's comment and splits the
 * rest into whitespace fields. It dispatches on the first field (R, Z, L, or a continuation of the
 * last Z line) and records one error per line that fails, then goes on. Checks that span lines run
 * after the whole text is read. The field parsers share the month and weekday tables and throw
 * std::invalid_argument, which ReadSource turns into errors; RuleEvent::Instant needs the standard
 * offset of the zone line it is applied to.
 */
#include "data/tz_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/text_file.h"

namespace chronivo::tz {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Index 0 is Monday, matching DaySpec::weekday and WeekdayOfDays.
const char* const kWeekdays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

int YearOf(std::int64_t instant) {
    // Floor division puts a negative instant in the day before, so -1 falls in 1969, not 1970.
    return static_cast<int>(CivilFromDays(FloorDiv(instant, 86400)).year);
}

namespace {

int WeekdayOfDays(std::int64_t days) {
    // Day 0, 1970-01-01, was a Thursday, index 3; the second modulo keeps negative days in 0..6,
    // so day -1 gives 2, Wednesday.
    return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

// The one name of a list that the text abbreviates (any case), as zic takes them.
int MatchPrefix(const std::string& text, const char* const* names, int count) {
    // Every name is tried so that a second match is caught: "Ju" fits Jun and Jul and throws,
    // while "jul" gives 6. Empty text, or text longer than a name, matches nothing and ends as an
    // unknown name.
    int hit = -1;
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i];
        if (text.empty() || text.size() > name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < text.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(text[k])) !=
                std::tolower(static_cast<unsigned char>(name[k])))
                same = false;
        if (!same) continue;
        if (hit >= 0) throw std::invalid_argument("ambiguous name \"" + text + "\"");
        hit = i;
    }
    if (hit < 0) throw std::invalid_argument("unknown name \"" + text + "\"");
    return hit;
}

long long Number(const std::string& s) {
    if (!AllDigits(s)) throw std::invalid_argument("not a number: \"" + s + "\"");
    // At most twelve digits keeps std::stoll well inside its range, so it cannot overflow here.
    if (s.size() > 12) throw std::invalid_argument("number out of range: \"" + s + "\"");
    return std::stoll(s);
}

// [-]H[:M[:S]] in seconds; "-" is nought.
std::int64_t ParseHms(std::string text) {
    if (text == "-" || text.empty()) return 0;
    // A sign is taken only in front and applies to the whole value: "-1:30" gives -5400.
    const int sign = text[0] == '-' ? -1 : 1;
    if (sign < 0) text.erase(0, 1);
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t n = 0, start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        // The check comes before a fourth part is parsed, so "1:2:3:4" throws while "1:2:3" gives
        // 3723.
        if (n == 3) throw std::invalid_argument("bad time: \"" + text + "\"");
        // When no colon is left, colon - start exceeds the rest and substr takes everything to the
        // end.
        parts[n++] = Number(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

std::pair<std::int64_t, char> ParseAt(std::string text) {
    char kind = 'w';
    // The suffixes g and z mean UTC, like u; no suffix means wall clock, so "2:00s" gives 7200
    // with 's' and "2:00" gives 7200 with 'w'.
    if (!text.empty() && std::string("wsugz").find(text.back()) != std::string::npos) {
        const char c = text.back();
        kind = c == 'w' ? 'w' : c == 's' ? 's' : 'u';
        text.pop_back();
    }
    return {ParseHms(text), kind};
}

DaySpec ParseOn(const std::string& text) {
    DaySpec on;
    if (AllDigits(text)) {
        on.day = static_cast<int>(Number(text));
        if (on.day < 1 || on.day > 31) throw std::invalid_argument("bad day \"" + text + "\"");
        return on;
    }
    // Only lowercase "last" is recognised; the weekday after it may be abbreviated, so "lastSun"
    // and "lastSu" both give Sunday.
    if (text.rfind("last", 0) == 0) {
        on.kind = DaySpec::Kind::kLast;
        on.weekday = MatchPrefix(text.substr(4), kWeekdays, 7);
        return on;
    }
    const std::size_t op = text.find_first_of("<>");
    // Refuses a form with no weekday in front (">=8") or no '=' after the sign; "Sun>=8" gives
    // kOnOrAfter, weekday 6, day 8.
    if (op == std::string::npos || op == 0 || op + 2 > text.size() || text[op + 1] != '=')
        throw std::invalid_argument("bad day \"" + text + "\"");
    on.kind = text[op] == '>' ? DaySpec::Kind::kOnOrAfter : DaySpec::Kind::kOnOrBefore;
    on.weekday = MatchPrefix(text.substr(0, op), kWeekdays, 7);
    on.day = static_cast<int>(Number(text.substr(op + 2)));
    if (on.day < 1 || on.day > 31) throw std::invalid_argument("bad day \"" + text + "\"");
    return on;
}

std::string StripSaveLetter(std::string s) {
    while (!s.empty() && (s.back() == 's' || s.back() == 'd')) s.pop_back();
    return s;
}

bool LooksLikeSave(const std::string& s) {
    // -?\d+(:\d+)*[sd]?
    std::size_t i = s[0] == '-' ? 1 : 0;
    std::size_t end = s.size();
    if (end > i && (s[end - 1] == 's' || s[end - 1] == 'd')) --end;
    if (i >= end || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    bool afterColon = false;
    for (; i < end; ++i) {
        if (s[i] == ':') {
            if (afterColon) return false;
            afterColon = true;
        } else if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            afterColon = false;
        } else {
            return false;
        }
    }
    // A trailing colon, as in "1:", leaves afterColon set and is refused.
    return !afterColon;
}

ZoneLine ParseZoneFields(const std::vector<std::string>& f, std::size_t first) {
    if (f.size() < first + 3) throw std::invalid_argument("a zone line needs three fields");
    ZoneLine z;
    // The field after the rules, the abbreviation format, is never read.
    z.stdoff = ParseHms(f[first]);
    z.rules = f[first + 1];
    // A SAVE written in the RULES column becomes a fixed save: a zero one is stored as "-" so it
    // reads as no rules, and a non-zero one empties the name so no rule lookup happens.
    if (z.rules != "-" && LooksLikeSave(z.rules)) {
        z.fixedSave = ParseHms(StripSaveLetter(z.rules));
        z.rules = z.fixedSave == 0 ? "-" : "";
    }
    if (f.size() > first + 3) {
        // Missing until fields keep the defaults of month 1, day 1 and 0:00 wall clock, so "1996"
        // alone ends at that year's first local instant.
        Until u;
        u.year = static_cast<int>(Number(f[first + 3]));
        if (f.size() > first + 4) u.month = MatchPrefix(f[first + 4], kMonths, 12) + 1;
        if (f.size() > first + 5) u.on = ParseOn(f[first + 5]);
        if (f.size() > first + 6) std::tie(u.at, u.kind) = ParseAt(f[first + 6]);
        // Seven fields after `first` hold the offset, rules, format and four until fields; any
        // more is an error.
        if (f.size() > first + 7) throw std::invalid_argument("too many fields on a zone line");
        z.until = u;
    }
    return z;
}

}  // namespace

std::int64_t DaySpec::Days(std::int64_t year, int month) const {
    if (kind == Kind::kFixed) return DaysFromCivil(year, month, day);
    if (kind == Kind::kLast) {
        // The last day of the month is the day before the next month's first; the walk back then
        // stops within six days.
        std::int64_t d = DaysFromCivil(year, month + 1, 1) - 1;
        while (WeekdayOfDays(d) != weekday) --d;
        return d;
    }
    // The search may cross the month's end: if the 29th is a Monday, Sun>=29 lands six days later,
    // in the next month.
    std::int64_t d = DaysFromCivil(year, month, day);
    const int step = kind == Kind::kOnOrAfter ? 1 : -1;
    while (WeekdayOfDays(d) != weekday) d += step;
    return d;
}

std::string Source::Canonical(std::string name) const {
    // The hop limit ends a chain of links that loops back on itself, returning whatever name the
    // last hop reached.
    for (int hops = 0; hops < 64; ++hops) {
        const auto it = links.find(name);
        if (it == links.end()) break;
        name = it->second;
    }
    return name;
}

Source ReadSource(const std::string& text) {
    Source data;
    std::istringstream in(text);
    std::string raw;
    std::string current;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // The version line is read before comments are cut off, which would otherwise empty it;
        // its third word is kept.
        if (raw.rfind("# version", 0) == 0) {
            std::istringstream words(raw);
            std::string hash, word, version;
            words >> hash >> word >> version;
            data.version = version;
            continue;
        }
        // Everything from the first '#' on is dropped, and the rest is split on white space.
        const std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> f;
        std::istringstream words(line);
        for (std::string w; words >> w;) f.push_back(w);
        if (f.empty()) continue;
        try {
            if (f[0] == "R") {
                // Fields are R NAME FROM TO - IN ON AT SAVE LETTER; the fifth field and the letter
                // are not read.
                if (f.size() != 10) throw std::invalid_argument("a rule line needs ten fields");
                RuleLine r;
                r.fromYear = static_cast<int>(Number(f[2]));
                // TO is "only" or "o", any non-numeric prefix of "max" ("m", "ma" or "max"), or a
                // year.
                if (f[3] == "o" || f[3] == "only")
                    r.toYear = r.fromYear;
                else if (!AllDigits(f[3]) && std::string("max").rfind(f[3], 0) == 0)
                    r.toYear = kMaxYear;
                else
                    r.toYear = static_cast<int>(Number(f[3]));
                if (r.toYear < r.fromYear) throw std::invalid_argument("years run backwards");
                r.month = MatchPrefix(f[5], kMonths, 12) + 1;
                r.on = ParseOn(f[6]);
                std::tie(r.at, r.atKind) = ParseAt(f[7]);
                r.save = ParseHms(StripSaveLetter(f[8]));
                data.rules[f[1]].push_back(r);
                // A rule line ends any zone in progress, so an unlabelled line after it is
                // reported instead of joining that zone.
                current.clear();
            } else if (f[0] == "Z") {
                if (f.size() < 2) throw std::invalid_argument("a zone line needs a name");
                current = f[1];
                // A second Z line with the same name replaces the earlier zone's lines.
                data.zones[current] = {ParseZoneFields(f, 2)};
            } else if (f[0] == "L") {
                if (f.size() != 3) throw std::invalid_argument("a link line needs three fields");
                data.links[f[2]] = f[1];
                current.clear();
            } else {
                if (current.empty()) throw std::invalid_argument("a zone line outside a zone");
                auto& lines = data.zones[current];
                // Only a line with an until can be continued; a zone's last line has none.
                if (!lines.back().until)
                    throw std::invalid_argument("a zone line after the zone's last");
                lines.push_back(ParseZoneFields(f, 0));
            }
        } catch (const std::exception& e) {
            // The error is recorded and reading goes on with the next line, so one bad line loses
            // only itself.
            data.errors.push_back("line " + std::to_string(number) + ": " + e.what());
        }
    }
    // A zone whose last line still has an until was cut short; a rule name that no rule line
    // defines cannot be expanded.
    for (const auto& [name, lines] : data.zones) {
        // Each line of a zone that names an undefined rule set is reported as well.
        if (lines.back().until) data.errors.push_back("zone " + name + " ends with an until");
        for (const ZoneLine& z : lines)
            if (!z.rules.empty() && z.rules != "-" && !data.rules.count(z.rules))
                data.errors.push_back("zone " + name + " names unknown rules " + z.rules);
    }
    // Canonical follows the whole chain, so a link to another link passes when the chain reaches a
    // zone.
    for (const auto& [link, target] : data.links)
        if (!data.zones.count(data.Canonical(link)))
            data.errors.push_back("link " + link + " leads to no zone");
    // A text without a version line still returns everything parsed, with this error added.
    if (data.version.empty()) data.errors.push_back("no \"# version\" line");
    return data;
}

Source ReadSourceFile(const std::filesystem::path& file) {
    // Binary mode keeps CR bytes, which ReadSource strips itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Source s;
        s.errors.push_back(file.string() + " cannot be read");
        return s;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return ReadSource(all.str());
}

std::int64_t RuleEvent::Instant(std::int64_t stdoff) const {
    // The AT time is read on the event's local date: 's' subtracts the standard offset, and 'w'
    // subtracts the save before the event too. With stdoff 3600, at 2:00 and before 0, 'w' gives
    // days*86400 + 3600.
    const std::int64_t t = days * 86400 + rule->at;
    if (rule->atKind == 'u') return t;
    if (rule->atKind == 's') return t - stdoff;
    return t - stdoff - before;
}

std::vector<RuleEvent> ExpandRules(const std::vector<RuleLine>& lines, int lastYear) {
    std::vector<RuleEvent> events;
    if (lines.empty()) return events;
    // Expansion starts at the earliest FROM year of any line, whatever order the lines come in.
    int first = lines[0].fromYear;
    for (const RuleLine& r : lines) first = std::min(first, r.fromYear);
    std::vector<std::pair<std::int64_t, const RuleLine*>> year;
    for (int y = first; y <= lastYear; ++y) {
        year.clear();
        for (const RuleLine& r : lines)
            if (r.fromYear <= y && y <= r.toYear)
                year.emplace_back(r.on.Days(y, r.month) * 86400 + r.at, &r);
        std::stable_sort(year.begin(), year.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [t, r] : year)
            events.push_back({y, r, r->on.Days(y, r->month), 0, r->save});
    }
    // Each event's before is the save the previous event left; the first event starts from 0.
    std::int64_t save = 0;
    for (RuleEvent& e : events) {
        e.before = save;
        save = e.after;
    }
    return events;
}

int LastExplicitYear(const std::vector<RuleLine>& lines) {
    // Starting at 0 makes an empty list give 0; a TO of max adds nothing, so only years written
    // out count.
    int last = 0;
    for (const RuleLine& r : lines) {
        last = std::max(last, r.fromYear);
        if (r.toYear != kMaxYear) last = std::max(last, r.toYear);
    }
    return last;
}

}  // namespace chronivo::tz
