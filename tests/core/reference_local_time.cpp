#include "reference_local_time.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <map>
#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "engine/world.h"

namespace chronivo {
namespace {

const SerialDate kEndOfTime = SerialDate::Compose(3000, 1, 1);

bool EndsWithUtc(std::string_view rule) {
    return rule.size() >= 5 && rule.substr(rule.size() - 5) == "(UTC)";
}

std::string_view WithoutUtc(std::string_view rule) {
    return EndsWithUtc(rule) ? rule.substr(0, rule.size() - 5) : rule;
}

bool IsAllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int YearField(std::string_view s) {
    int y = 0;
    for (char c : s.substr(0, 4)) y = y * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return y;
}

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The fields of a zone line as numbers: standard offset, fixed DST, and the until instant on the
// place's wall clock (DST included).
struct ZoneLineFields {
    double StdOffset = 0;
    double FixedDst = 0;
    bool UntilMax = true;
    SerialDate UntilWallClock = kEndOfTime;
};

ZoneLineFields ParseZoneLine(const HistoricLine& line) {
    ZoneLineFields z;
    std::string_view offset = line.fields[0];
    const std::size_t plus = offset.size() > 1 ? offset.find('+', 1) : std::string_view::npos;
    if (plus != std::string_view::npos) {
        z.FixedDst = HoursOf(offset.substr(plus));
        offset = offset.substr(0, plus);
    }
    z.StdOffset = HoursOf(offset);
    const std::string_view until = line.fields[2];
    z.UntilMax = until == "max";
    if (!z.UntilMax) {
        if (IsAllDigits(until)) {
            z.UntilWallClock = SerialDate::Compose(YearField(until), 1, 1);
        } else {
            int h = 0, m = 0, s = 0;
            if (until.size() > 10) ExtractHourMinSec(until.substr(10), h, m, s);
            z.UntilWallClock =
                SerialDate::Compose(YearField(until.substr(5)), MonthNumber(until.substr(2, 3)),
                                    YearField(until.substr(0, 2)), h, m, s);
        }
    }
    return z;
}

// A transition while the list is being built; its rule text may be composed on the way.
struct ListedTransition {
    SerialDate Time;
    double Dst = 0;
    std::string Rule;
};
using TransitionList = std::vector<ListedTransition>;

}  // namespace

struct ParsedRuleLine {
    std::string From, To;
    bool FromUtc = false, ToUtc = false;
    RuleSpec FromSpec, ToSpec;
    double Amount = 1;
};

namespace {

const ParsedRuleLine& Parsed(std::map<const HistoricLine*, ParsedRuleLine>& cache,
                             const HistoricLine& line) {
    auto found = cache.find(&line);
    if (found == cache.end()) {
        ParsedRuleLine p;
        p.Amount = line.fields[3].empty() ? 1.0 : HoursOf(line.fields[3]);
        p.FromUtc = EndsWithUtc(line.fields[1]);
        p.ToUtc = EndsWithUtc(line.fields[2]);
        p.From = std::string(WithoutUtc(line.fields[1]));
        p.To = std::string(WithoutUtc(line.fields[2]));
        p.FromSpec = ParseRule(p.From);
        p.ToSpec = ParseRule(p.To);
        found = cache.emplace(&line, std::move(p)).first;
    }
    return found->second;
}

// Walks the zone lines of one place for one question, building the transition list of the zone
// line in force. The comparisons with the asked instant are made in UTC even when the question
// is a local time, so that a zone line ends at its wall-clock until time for both directions.
class ZoneEvaluator {
public:
    ZoneEvaluator(const World& world, const LocalDateQuery& q,
                  std::map<const HistoricLine*, ParsedRuleLine>& parsed)
        : world_(world), table_(world.Historic), q_(q), parsed_(parsed) {}

    // Outputs of the zone line evaluated last.
    double StdOffset = 0;
    double DstAmount = 0;
    SerialDate DstStart, DstEnd;
    std::string StartRule, EndRule;
    // The UTC instant at which the zone line in force ends; kEndOfTime for "max".
    SerialDate LineUntilUtc = kEndOfTime;
    // The transition list of the zone line evaluated last.
    TransitionList Transitions;
    // The fixed DST of the zone line evaluated last (0 if none).
    double FixedDst = 0;

    // Evaluates one zone line; false when the line ended at or before the asked instant.
    bool ExtractTZ(int lineIndex);
    // True when the line certainly ended long before the asked instant and nothing after it
    // needs its evaluation (the next line takes no start instant from it), so the walk can
    // pass it without evaluating its rules.
    bool EndedLongBefore(int lineIndex) const;

private:
    SerialDate TargetUtc() const { return q_.FromLocal ? q_.Time.AddHours(-StdOffset) : q_.Time; }
    // The year of the asked instant as the question states it.
    int TargetYear() const { return q_.Time.Year(); }
    // The year of the asked instant on the place's standard-time clock.
    int ReferenceYear() const {
        return q_.FromLocal ? q_.Time.Year() : q_.Time.AddHours(StdOffset).Year();
    }
    int OpenEndYear(int referenceYear);
    bool RuleLineExpired(int i) const;
    double ExtractRule(int firstLine, int untilYear);
    std::string InstantText(SerialDate t) const {
        return TwoDigits(t.Day()) + world_.Names.ShortMonthNames[t.Month()] + "@" +
               std::to_string(t.Hour());
    }
    std::string FirstAfterText(SerialDate t) const {
        return "First" + WeekdayAbbrev(t.Weekday()) + "After" + InstantText(t);
    }

    const World& world_;
    const HistoricTable& table_;
    const LocalDateQuery& q_;
    std::map<const HistoricLine*, ParsedRuleLine>& parsed_;
    int currentYear_ = 0;
    // Where the zone line being evaluated begins: the UTC until of the line before. Each
    // question starts from the beginning of time.
    SerialDate zoneLineStart_;
};

int ZoneEvaluator::OpenEndYear(int referenceYear) {
    if (currentYear_ == 0) currentYear_ = world_.Now ? world_.Now().Year() : 1970;
    int toYear = currentYear_ + 1;
    const std::string& hist = world_.Config.HistToYear;
    if (!hist.empty()) {
        toYear = YearField(hist);
        if (currentYear_ > toYear) toYear = currentYear_ + 1;
    }
    // The rules must reach the asked year and the one after it, whatever the report period.
    return std::max(toYear, referenceYear + 1);
}

bool ZoneEvaluator::RuleLineExpired(int i) const {
    const HistoricLine& line = table_.Line(i);
    if (!line.skippableRuleLine) return false;
    const std::string& years = line.fields[0];
    if (years.size() == 8) return false;  // YYYY-max
    const int last =
        years.size() >= 9 ? YearField(std::string_view(years).substr(5)) : YearField(years);
    return last < TargetYear();
}

double ZoneEvaluator::ExtractRule(int firstLine, int untilYear) {
    auto& list = Transitions;
    double r = 0;
    double a = 0;
    StartRule.clear();
    EndRule.clear();
    DstStart = DstEnd = world_.StartupDate;
    const int Y = ReferenceYear();
    int fromYear = 0, toYear = 0;
    bool startFirst = false;
    bool utcFrom = false, utcTo = false;
    SerialDate ownStart, ownEnd;

    const auto lastYear = [&] { return list.back().Time.Year(); };
    for (int i = firstLine; i <= table_.HistoricLineCount(); ++i) {
        if (RuleLineExpired(i)) continue;
        const HistoricLine& line = table_.Line(i);
        if (line.text.empty() || line.text[0] < '0' || line.text[0] > '9') break;
        const std::string& years = line.fields[0];
        if (years.size() == 4) {
            fromYear = toYear = YearField(years);
        } else if (years.size() == 8) {
            fromYear = YearField(years);
            toYear = OpenEndYear(Y);
        } else if (years.size() == 9) {
            fromYear = YearField(years);
            toYear = YearField(std::string_view(years).substr(5));
        }
        if (untilYear < fromYear || (Y < fromYear && r == 0)) {
            if (list.size() >= 2) {
                StartRule = list[list.size() - 2].Rule;
                EndRule = list.back().Rule;
            }
            break;
        }
        const ParsedRuleLine& parsed = Parsed(parsed_, line);
        a = parsed.Amount;
        utcFrom = parsed.FromUtc;
        utcTo = parsed.ToUtc;
        const std::string& from = parsed.From;
        const std::string& to = parsed.To;
        StartRule = from;
        EndRule = to;
        const bool hasFrom = from != "@", hasTo = to != "@";

        for (int j = fromYear; j <= toYear; ++j) {
            if (Y < j && r == 0) break;
            if (hasFrom && hasTo) {
                GetSpecificDate(DstStart, j, parsed.FromSpec);
                GetSpecificDate(DstEnd, j, parsed.ToSpec);
                startFirst = IsBefore(DstStart, DstEnd);
            }
            for (int pass = 0; pass < 2; ++pass) {
                if (hasFrom && startFirst) {
                    GetSpecificDate(DstStart, j, parsed.FromSpec);
                    ownStart = DstStart;
                    SerialDate instant;
                    if (!utcFrom) {
                        instant = DstStart.AddHours(-StdOffset).AddHours(-r);
                    } else {
                        instant = DstStart;
                        DstStart = DstStart.AddHours(StdOffset).AddHours(r);
                    }
                    r += a;
                    list.push_back({instant, a, from});
                }
                if (hasTo && !startFirst) {
                    GetSpecificDate(DstEnd, j, parsed.ToSpec);
                    ownEnd = DstEnd;
                    SerialDate instant;
                    if (!utcTo) {
                        instant = DstEnd.AddHours(-StdOffset).AddHours(-r);
                    } else {
                        instant = DstEnd;
                        DstEnd = DstEnd.AddHours(StdOffset).AddHours(r);
                    }
                    r -= a;
                    list.push_back({instant, -a, to});
                }
                startFirst = !startFirst;
            }

            // Keep the list to the years around the asked one.
            if (hasFrom && hasTo && IsBefore(DstEnd, DstStart)) {
                if (!list.empty() && Y < lastYear() && r == list.back().Dst) {
                    list.pop_back();
                    r = 0;
                    break;
                }
                if (list.size() == 3 && list[0].Dst + list[1].Dst == 0 && list[0].Time.Year() < Y &&
                    list[1].Time.Year() < Y) {
                    list[0] = list[2];
                    list.resize(1);
                }
                if (!list.empty() && Y < lastYear() && r == 0) break;
            }
            for (int t = 0; t < 2; ++t) {
                if (!list.empty() && Y < lastYear() && r == list.back().Dst)
                    list.pop_back();
                else
                    break;
            }
            if (!list.empty() && Y > lastYear() && r == 0) {
                list.clear();
            } else if (!list.empty() && Y < lastYear() && r == 0) {
                break;
            }
        }

        if (list.size() > 98 || i == table_.HistoricLineCount()) break;
        if (!(!list.empty() && Y < lastYear() && r == 0)) continue;
        if (list.size() >= 4 && list[2].Time.Year() == TargetYear()) {
            StartRule = list[2].Rule;
            EndRule = list[1].Rule;
            DstStart = list[2].Time.AddHours(StdOffset);
            DstEnd = list[1].Time.AddHours(StdOffset + list[0].Dst);
        }
        break;
    }

    // Rules written in UTC are shown on the place's own clock.
    if (utcFrom) {
        if (DstStart.DateOnly() < ownStart.DateOnly())
            StartRule = FirstAfterText(DstStart);
        else
            StartRule =
                StartRule.substr(0, StartRule.find('@') + 1) + std::to_string(DstStart.Hour());
    }
    if (utcTo) {
        if (DstEnd.DateOnly() < ownEnd.DateOnly())
            EndRule = FirstAfterText(DstEnd);
        else
            EndRule = EndRule.substr(0, EndRule.find('@') + 1) + std::to_string(DstEnd.Hour());
    }
    if (list.size() == 2 && DstStart.Year() > list[0].Time.Year()) {
        DstStart = list[0].Time.AddHours(StdOffset);
        StartRule = FirstAfterText(DstStart);
    }
    if (list.empty()) {
        StartRule.clear();
        EndRule.clear();
        DstStart = DstEnd = world_.StartupDate;
    }
    return a;
}

bool ZoneEvaluator::EndedLongBefore(int lineIndex) const {
    const ZoneLineFields z = ParseZoneLine(table_.Line(lineIndex));
    if (z.UntilMax) return false;
    if (lineIndex + 1 <= table_.HistoricLineCount()) {
        const ZoneLineFields next = ParseZoneLine(table_.Line(lineIndex + 1));
        if (next.FixedDst != 0) return false;
    }
    // A day's margin covers any DST in force at the until instant.
    constexpr std::int64_t kMargin = 86400;
    if (q_.FromLocal) return z.UntilWallClock.Seconds() + kMargin <= q_.Time.Seconds();
    const SerialDate base = z.UntilWallClock.AddHours(-z.StdOffset).AddHours(-z.FixedDst);
    return base.Seconds() + kMargin <= q_.Time.Seconds();
}

bool ZoneEvaluator::ExtractTZ(int lineIndex) {
    double ruleDst = 0;
    const HistoricLine& line = table_.Line(lineIndex);
    const std::string& rule = line.fields[1];
    const ZoneLineFields z = ParseZoneLine(line);
    FixedDst = z.FixedDst;
    StdOffset = z.StdOffset;
    const bool untilMax = z.UntilMax;
    SerialDate untilInstant = kEndOfTime;
    if (!untilMax) untilInstant = z.UntilWallClock.AddHours(-StdOffset).AddHours(-FixedDst);

    auto& list = Transitions;
    if (rule != "-") {
        const int block = table_.LastRuleBlock(rule);
        const int firstRuleLine = block != 0 ? table_.RuleHeaderLine(block) + 1 : 1;
        list.clear();
        ruleDst = ExtractRule(firstRuleLine, untilInstant.Year());
    } else {
        list.clear();
        if (FixedDst == 0) {
            StartRule.clear();
            EndRule.clear();
            DstStart = DstEnd = world_.StartupDate;
        } else {
            if (zoneLineStart_.Year() != 3000) DstStart = zoneLineStart_;
            DstEnd = untilInstant;
            StartRule = InstantText(zoneLineStart_);
            EndRule = InstantText(untilInstant);
            list.push_back({zoneLineStart_, FixedDst, StartRule});
            list.push_back({untilInstant, -FixedDst, EndRule});
            zoneLineStart_ = untilInstant;
        }
    }

    for (std::size_t k = 1; k < list.size(); ++k) list[k].Dst += list[k - 1].Dst;

    if (!untilMax) {
        double dstAtUntil = FixedDst;
        if (rule != "-") {
            // The DST in force at the until instant, which is written on the wall clock: the
            // amount before the first transition at or after it (later transitions of the year
            // must not overwrite it), or after the last one when all lie before it.
            const SerialDate target = TargetUtc();
            double g = 0, h = 0;
            bool found = false;
            SerialDate lastA = untilInstant;
            for (const ListedTransition& t : list) {
                lastA = untilInstant.AddHours(-h);
                if (IsNotAfter(lastA, t.Time)) {
                    g = h;
                    found = true;
                    break;
                }
                if (IsBefore(t.Time, target)) h = t.Dst;
            }
            if (!found && !list.empty() && IsBefore(list.back().Time, lastA)) g = list.back().Dst;
            untilInstant = untilInstant.AddHours(-g);
            zoneLineStart_ = untilInstant;
            ruleDst = g;
            dstAtUntil = FixedDst + g;
        } else {
            ruleDst = FixedDst;
            list.clear();
        }
        LineUntilUtc = untilInstant;
        const bool over = q_.FromLocal
                              ? IsNotAfter(untilInstant.AddHours(StdOffset + dstAtUntil), q_.Time)
                              : IsNotAfter(untilInstant, q_.Time);
        if (over) {
            zoneLineStart_ = untilInstant;
            StartRule.clear();
            EndRule.clear();
            return false;
        }
    }
    if (untilMax) LineUntilUtc = kEndOfTime;
    DstAmount = list.empty() ? 0 : ruleDst;
    return true;
}

// The DST amount the transition list puts in force at a UTC instant.
double DstAt(const ZoneEvaluator& zone, SerialDate utc) {
    double v = zone.FixedDst;
    for (const ListedTransition& t : zone.Transitions) {
        if (IsBefore(utc, t.Time)) return v;
        v = t.Dst;
    }
    return v;
}

// Whether DST is in force for a place other than the own one: read from the transition list.
// Before the last transition the amount is the list's; after it the caller's amount stands.
bool CheckDstFromTransitions(const ZoneEvaluator& zone, SerialDate utc, double& amount) {
    const double v = DstAt(zone, utc);
    if (!zone.Transitions.empty() && IsBefore(utc, zone.Transitions.back().Time)) amount = v;
    return v > 0;
}

// The DST in force at a local time of the zone line in force: the amount d for which
// local - std - d is an instant of the line at which d is in force. Two such amounts mean the
// local time occurs twice (the caller's choice decides); none means the clock skipped it, and it
// is taken as DST, with the amount in force after the skip.
double DstAtLocalTime(const ZoneEvaluator& zone, SerialDate local, bool repeatedIsDst) {
    const double stdOffset = zone.StdOffset;
    const SerialDate lineUntilUtc = zone.LineUntilUtc;
    const SerialDate standard = local.AddHours(-stdOffset);
    bool found = false;
    double smallest = 0, largest = 0;
    const auto tryAmount = [&](double d) {
        const SerialDate utc = standard.AddHours(-d);
        if (!IsBefore(utc, lineUntilUtc) || DstAt(zone, utc) != d) return;
        smallest = found ? std::min(smallest, d) : d;
        largest = found ? std::max(largest, d) : d;
        found = true;
    };
    // Every amount the list can put in force; trying one twice changes nothing.
    tryAmount(0);
    if (zone.FixedDst != 0) tryAmount(zone.FixedDst);
    for (const ListedTransition& t : zone.Transitions)
        if (t.Dst != 0 && t.Dst != zone.FixedDst) tryAmount(t.Dst);
    if (!found) return DstAt(zone, standard);
    return repeatedIsDst ? largest : smallest;
}

}  // namespace

ReferenceAnswer ReferenceEngine::GetLocalDate(const LocalDateQuery& q) {
    World& world = world_;
    ReferenceAnswer out;
    if (q.City < 1 || q.City > world.Cities.CityCount())
        throw FatalError("GetLocalDate", "No place with index " + std::to_string(q.City));
    const std::string_view name = world.Cities.Name(q.City);
    const int header = world.Cities.CityZoneLink(q.City);
    if (header <= 0) throw FatalError("GetLocalDate", "No historic data for " + std::string(name));

    ZoneEvaluator zone(world, q, *parsed_);
    for (int line = header + 1;; ++line) {
        if (line > world.Historic.HistoricLineCount() || world.Historic.Line(line).text.empty() ||
            !(std::isdigit(static_cast<unsigned char>(world.Historic.Line(line).text[0])) ||
              world.Historic.Line(line).text[0] == '-'))
            throw FatalError("GetLocalDate",
                             "The zone lines of " + std::string(name) + " do not end with max");
        if (zone.EndedLongBefore(line)) continue;
        if (zone.ExtractTZ(line)) break;
    }

    out.StdOffset = zone.StdOffset;
    out.DstAmount = zone.DstAmount;
    out.DstStart = zone.DstStart;
    out.DstEnd = zone.DstEnd;
    const char* marker = zone.Transitions.empty() ? "" : " \u00ae";

    const bool decideDst = !zone.StartRule.empty();
    const int localYear = q.FromLocal ? q.Time.Year() : q.Time.AddHours(out.StdOffset).Year();
    const bool staleRules = localYear > out.DstEnd.Year();
    if (zone.FixedDst > 0) out.DstAmount = zone.FixedDst;

    if (q.FromLocal) {
        out.LocalTime = q.Time;
        out.UtcTime = q.Time.AddHours(-out.StdOffset);
    } else {
        out.UtcTime = q.Time;
        out.LocalTime = q.Time.AddHours(out.StdOffset);
    }

    if (decideDst) {
        double amount = out.DstAmount;
        bool inForce;
        if (q.FromLocal && !q.IsOwnPlace) {
            amount = DstAtLocalTime(zone, out.LocalTime, q.RepeatedHourIsDst);
            inForce = amount != 0;
        } else if (q.IsOwnPlace) {
            inForce = world.CheckOwnPlaceDst(out.UtcTime, out.DstStart, out.DstEnd, out.StdOffset,
                                             amount);
        } else {
            inForce = CheckDstFromTransitions(zone, out.UtcTime, amount);
        }
        out.DstAmount = inForce ? amount : 0;
    }

    if (out.DstAmount != 0) {
        if (q.FromLocal)
            out.UtcTime = out.UtcTime.AddHours(-out.DstAmount);
        else
            out.LocalTime = out.LocalTime.AddHours(out.DstAmount);
    }
    out.HoursFromOwnPlace = out.StdOffset + out.DstAmount -
                            world.Entries[kOwnEntry].EntryStdOffset -
                            world.Entries[kOwnEntry].EntryDstOffset;
    out.ZoneLongName = std::string(ZoneName(out.StdOffset, out.DstAmount));
    if (q.IsOwnPlace) {
        world.Entries[kOwnEntry].EntryTime = out.LocalTime;
        world.Entries[kOwnEntry].EntryDstOffset = out.DstAmount;
        world.Entries[kUtcEntry].EntryTime = out.UtcTime;
    }
    out.StartRule = staleRules ? std::string() : std::move(zone.StartRule);
    out.EndRule = staleRules ? std::string() : std::move(zone.EndRule);
    out.OffsetText = std::string(name) + " (GMT" +
                     FormatUtcOffset(out.StdOffset, world.DecimalSeparator) + ")" + marker;
    for (ListedTransition& t : zone.Transitions)
        out.Transitions.push_back({t.Time, t.Dst, std::move(t.Rule)});
    return out;
}

ReferenceEngine::ReferenceEngine(World& world)
    : world_(world), parsed_(std::make_unique<std::map<const HistoricLine*, ParsedRuleLine>>()) {}
ReferenceEngine::~ReferenceEngine() = default;

}  // namespace chronivo
