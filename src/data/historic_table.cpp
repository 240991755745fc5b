#include "data/historic_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "data/city_table.h"
#include "base/text_file.h"
#include "base/date_rules.h"
#include "base/fatal_error.h"

namespace chronivo {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A plain decimal number: optional blanks, an optional sign, digits with at most one ".".
bool ParseNumber(std::string_view text, double& value) {
    std::string_view s = Trim(text);
    if (s.empty()) return false;
    std::string buf(s);
    if (buf[0] == '+') buf.erase(0, 1);
    if (buf.empty()) return false;
    bool digit = false, point = false;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const char c = buf[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!(c == '-' && i == 0)) {
            return false;
        }
    }
    if (!digit) return false;
    auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc() && ptr == buf.data() + buf.size();
}

bool ParseInt(std::string_view text, int& value) {
    double d;
    if (!ParseNumber(text, d)) return false;
    value = static_cast<int>(RoundHalfEven(d));
    return true;
}

bool NumberInRange(std::string_view text, double low, double high) {
    double v;
    return ParseNumber(text, v) && v >= low && v <= high;
}

std::string Num(int n) { return std::to_string(n); }

bool IsDataLine(std::string_view line) {
    return !line.empty() && ((line[0] >= '0' && line[0] <= '9') || line[0] == '-');
}

}  // namespace

std::array<std::string_view, 4> SplitTabFields(std::string_view line) {
    std::array<std::string_view, 4> f{};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            f[i] = line.substr(start);
            return f;
        }
        f[i] = line.substr(start, tab - start);
        start = tab + 1;
    }
    std::string_view rest = line.substr(start);
    f[3] = rest.substr(0, rest.find('\t'));
    return f;
}

namespace historic_checks {

bool CheckGmtOffset(std::string_view text) {
    const std::size_t plus = text.size() > 1 ? text.find('+', 1) : std::string_view::npos;
    if (plus != std::string_view::npos) {
        if (!CheckGmtOffset(text.substr(plus + 1))) return false;
        text = text.substr(0, plus);
    }
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        if (!NumberInRange(text.substr(0, colon), -24, 24)) return false;
        std::string_view rest = text.substr(colon + 1);
        const std::size_t second = rest.find(':');
        if (second != std::string_view::npos) {
            if (!NumberInRange(rest.substr(0, second), 0, 59)) return false;
            rest = rest.substr(second + 1);
        }
        return NumberInRange(rest, 0, 59);
    }
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return NumberInRange(text, 0, 24);
}

bool CheckYear(std::string_view field, int& lastYear, std::vector<std::string>& errors) {
    if (field.size() != 4) {
        errors.push_back("Year wrong format, should be like 1978");
        return false;
    }
    int year;
    if (!ParseInt(field, year)) {
        errors.push_back("Year wrong, not numeric : " + std::string(Trim(field)));
        return false;
    }
    if (year < lastYear) {
        errors.push_back("From Year " + std::string(field) + " less than previous last year : " +
                         Num(lastYear));
        return false;
    }
    lastYear = year;
    return true;
}

bool CheckYearRange(std::string_view field, int& lastYear, std::vector<std::string>& errors) {
    if ((field.size() != 8 && field.size() != 9) || field[4] != '-') {
        errors.push_back("Year range wrong format, should be like 1978-1999");
        return false;
    }
    int first;
    if (!ParseInt(field.substr(0, 4), first)) {
        errors.push_back("From Year wrong, not numeric : " + std::string(field.substr(0, 4)));
        return false;
    }
    const std::string_view to = field.substr(5, 4);
    const bool max = field.substr(5, 3) == "max";
    int second = 0;
    if (!max && !ParseInt(to, second)) {
        errors.push_back("To Year wrong, not numeric : " + std::string(to));
        return false;
    }
    if (first < lastYear) {
        errors.push_back("From Year " + Num(first) + " less than previous last year : " +
                         Num(lastYear));
        return false;
    }
    lastYear = first;
    if (max) {
        lastYear = 3000;
        return true;
    }
    if (first < second) {
        lastYear = second;
        return true;
    }
    errors.push_back("From Year " + Num(first) + " after To Year : " + Num(second));
    return false;
}

bool CheckUntilDate(std::string_view field, SerialDate& previousUntil,
                    std::vector<std::string>& errors) {
    const std::size_t at = field.find('@');
    if (at != std::string_view::npos) {
        if (at < 9) return false;
        int day, year;
        if (!ParseInt(field.substr(0, 2), day) || !ParseInt(field.substr(5, 4), year)) return false;
        const int month = MonthNumber(field.substr(2, 3));
        const std::string_view time = field.substr(at + 1);
        if (month == 0 || !CheckGmtOffset(time)) return false;
        int h, m, s;
        ExtractHourMinSec(time, h, m, s);
        const SerialDate until = SerialDate::Compose(year, month, day, h, m, s);
        const SerialDate previous = previousUntil;
        previousUntil = until;
        if (IsBefore(until, previous)) {
            errors.push_back("UntilDate not after previous UntilDate : " + Num(previous.Year()));
            return false;
        }
        return true;
    }
    int year;
    if (field.size() != 4 || !ParseInt(field, year)) return false;
    const int previousYear = previousUntil.Year();
    previousUntil = SerialDate::Compose(year, 1, 1);
    if (previousYear >= year) {
        errors.push_back("Date Year " + std::string(field) + " not after previous UntilDate : " +
                         Num(previousYear));
        return false;
    }
    return true;
}

std::string ConvertSpecialRule(std::string_view rule) {
    std::string text(rule);
    if (text.size() >= 5 && text.compare(text.size() - 5, 5, "(UTC)") == 0) text.resize(text.size() - 5);
    const std::size_t at = text.find('@');
    if (at != std::string::npos && text.find(':') != std::string::npos) {
        double hours = HoursOf(std::string_view(text).substr(at + 1));
        if (hours < 0 || hours > 24) hours = 0;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7f", hours);
        text = text.substr(0, at + 1) + buf;
    }
    return text;
}

}  // namespace historic_checks

int HistoricTable::LastRuleBlock(std::string_view name) const {
    for (int i = RuleCount(); i >= 1; --i)
        if (ruleNames_[static_cast<std::size_t>(i)] == name) return i;
    return 0;
}

std::vector<std::string> HistoricTable::ReadHistoric(const std::vector<std::string>& fileLines,
                                                     CityTable& cities, SerialDate now) {
    using namespace historic_checks;
    lines_.assign(1, HistoricLine{});
    ruleNames_.assign(1, std::string());
    ruleHeaderLines_.assign(1, 0);
    std::vector<std::string> errors;

    std::string blockName;
    bool leadingRun = false;
    int lastYear = 0;
    SerialDate previousUntil = SerialDate::Compose(700, 1, 1);
    std::vector<std::pair<int, int>> links;    // (group of place A, group of place B)
    std::vector<std::pair<int, int>> headers;  // (group, header line)
    // Headers whose zone lines the check rejected: their places get no historic data, since the
    // engine would otherwise read a line the check has found unreadable.
    std::set<int> rejectedHeaders;
    int placeHeader = 0;  // header line of the place whose zone lines follow; 0 = none
    // Groups given to alias cities with a header of their own; below every group in use.
    int nextOwnGroup = 0;
    for (int i = 1; i <= cities.CityCount(); ++i)
        nextOwnGroup = std::min(nextOwnGroup, cities.CityZoneLink(i));
    --nextOwnGroup;

    int n = 0;
    for (const std::string& raw : fileLines) {
        ++n;
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || raw[0] == '#') continue;
        if (HistoricLineCount() >= kLineCapacity)
            throw FatalError("ReadHistoric", "Historic.txt has more than " + Num(kLineCapacity) +
                                                 " lines in use (line " + Num(n) + ")");
        HistoricLine line;
        line.text = raw;
        const auto fields = SplitTabFields(raw);
        for (int f = 0; f < 4; ++f) line.fields[f] = std::string(fields[f]);
        lines_.push_back(std::move(line));
        const int k = HistoricLineCount();
        const auto& F = lines_.back().fields;

        if (raw.rfind("Rule ", 0) == 0) {
            blockName = std::string(Trim(std::string_view(raw).substr(5)));
            placeHeader = 0;
            if (RuleCount() >= kRuleCapacity) throw AbortError("Too many rules found > 500. Program aborts");
            ruleNames_.push_back(blockName);
            ruleHeaderLines_.push_back(k);
            lastYear = 0;
            leadingRun = true;
            continue;
        }

        if (IsDataLine(raw)) {
            bool error = false;
            if (!blockName.empty()) {
                const bool yearsOk = F[0].find('-') != std::string::npos
                                         ? CheckYearRange(F[0], lastYear, errors)
                                         : CheckYear(F[0], lastYear, errors);
                if (!yearsOk) error = true;
                SerialDate from = now, to = now;
                if (F[1] == "@") {
                    leadingRun = false;
                } else {
                    GetSpecificDate(from, 2000, ConvertSpecialRule(F[1]));
                    if (from.Year() > 2000) {
                        errors.push_back("Wrong From rule : " + F[1]);
                        error = true;
                    }
                }
                if (F[2] == "@") {
                    leadingRun = false;
                } else {
                    GetSpecificDate(to, 2000, ConvertSpecialRule(F[2]));
                    if (to.Year() > 2000) {
                        errors.push_back("Wrong To rule : " + F[2]);
                        error = true;
                    }
                    if (F[1] != "@") {
                        if (leadingRun && IsBefore(from, to))
                            lines_.back().skippableRuleLine = true;
                        else
                            leadingRun = false;
                    }
                }
                if (F[1] == "@" && F[2] == "@") {
                    errors.push_back("Both From and To are @ in line " + Num(n));
                    error = true;
                }
                if (!F[3].empty() && !CheckGmtOffset(F[3])) {
                    errors.push_back("DST offset is not correct : " + F[3]);
                    error = true;
                }
            } else {
                if (!CheckGmtOffset(F[0])) {
                    errors.push_back("GMT offset not correct : " + F[0]);
                    error = true;
                }
                if (F[1] != "-" && !RuleExists(F[1])) {
                    errors.push_back("Rule used doesn\u00b4t exist : " + F[1]);
                    error = true;
                }
                if (F[2] == "max") {
                    previousUntil = SerialDate::Compose(3000, 1, 1);
                } else if (!CheckUntilDate(F[2], previousUntil, errors)) {
                    errors.push_back("Until Date not correct : " + F[2]);
                    error = true;
                }
            }
            if (error) {
                errors.push_back("Error in line " + Num(n) + " : " + raw);
                if (blockName.empty() && placeHeader != 0) rejectedHeaders.insert(placeHeader);
            }
            continue;
        }

        // A place header, or a link line.
        blockName.clear();
        placeHeader = 0;
        previousUntil = SerialDate::Compose(700, 1, 1);
        const auto notFound = [&](std::string_view name) {
            errors.push_back("Error in Historic.txt line " + Num(n) +
                             " couldn't find specified city/country " + std::string(name));
        };
        if (raw.find("LinkTo") != std::string::npos) {
            const int a = cities.GetCountryBinary(fields[0]);
            const int b = cities.GetCountryBinary(fields[2]);
            if (a == 0) notFound(fields[0]);
            if (b == 0) notFound(fields[2]);
            if (a != 0 && b != 0) links.emplace_back(cities.CityZoneLink(a), cities.CityZoneLink(b));
        } else {
            const int place = cities.GetCountryBinary(trimmed);
            if (place == 0) {
                notFound(trimmed);
            } else {
                // An alias city with its own zone lines leaves its distinct city's group.
                if (cities.CityIsAlias(place)) cities.SetCityZoneLink(place, nextOwnGroup--);
                headers.emplace_back(cities.CityZoneLink(place), k);
                placeHeader = k;
            }
        }
    }

    // Link places by group: each link moves group A into group B, then each header gives its
    // line to every place still in its group.
    std::map<int, std::vector<int>> groups;
    for (int i = 1; i <= cities.CityCount(); ++i) {
        const int link = cities.CityZoneLink(i);
        if (link < 0) groups[link].push_back(i);
    }
    for (const auto& [from, to] : links) {
        if (from == to) continue;
        auto it = groups.find(from);
        if (it == groups.end()) continue;
        std::vector<int> moved = std::move(it->second);
        groups.erase(it);
        for (int i : moved) cities.SetCityZoneLink(i, to);
        auto& target = groups[to];
        target.insert(target.end(), moved.begin(), moved.end());
    }
    for (const auto& [group, k] : headers) {
        auto it = groups.find(group);
        if (it == groups.end()) continue;
        // A rejected header still wins over later ones of the same place; its places keep their
        // group number and are listed below.
        if (!rejectedHeaders.contains(k))
            for (int i : it->second) cities.SetCityZoneLink(i, k);
        groups.erase(it);
    }
    for (int i = 1; i <= cities.CityCount(); ++i) {
        if (cities.CityZoneLink(i) < 0)
            errors.push_back("City/country : " + std::string(cities.Name(i)) + " rule (" +
                             Num(cities.CityZoneLink(i)) + ")");
    }
    return errors;
}

std::vector<std::string> HistoricTable::ReadHistoric(const std::filesystem::path& historicFile,
                                                     const std::filesystem::path& errorFile,
                                                     CityTable& cities, SerialDate now) {
    auto fileLines = ReadTextLines(historicFile);
    if (!fileLines) throw FatalError("ReadHistoric", "File not found: " + historicFile.string());
    std::vector<std::string> errors = ReadHistoric(*fileLines, cities, now);
    std::string text;
    for (const auto& e : errors) text += e + "\n";
    if (!WriteFileAtomically(errorFile, text))
        throw FatalError("ReadHistoric", "Cannot write " + errorFile.string());
    return errors;
}

}  // namespace chronivo
