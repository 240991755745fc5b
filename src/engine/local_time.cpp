#include "engine/local_time.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "engine/world.h"
#include "engine/zone_cache.h"

namespace chronivo {
namespace {

const SerialDate kEndOfTime = SerialDate::Compose(3000, 1, 1);

// A row of the zone names: an offset's standard and daylight name.
struct ZoneNameRow {
    double offset;
    const char* standard;
    const char* daylight;
};
const ZoneNameRow* ZoneNameRowOf(double stdOffset);

std::string TwoDigits(int n) {
    const char digits[] = {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
    return std::string(digits, 2);
}

// Whether the month names a composed text took are still the ones in use.
bool SameMonthNames(const std::vector<std::pair<int, std::string>>& used, const NameTables& names) {
    for (const auto& [month, name] : used)
        if (names.ShortMonthNames[static_cast<std::size_t>(month)] != name) return false;
    return true;
}

// The DST amount a transition list puts in force at a UTC instant.
double DstAt(std::span<const Transition> list, double fixedDst, SerialDate utc) {
    double v = fixedDst;
    for (const Transition& t : list) {
        if (IsBefore(utc, t.Time)) return v;
        v = t.Dst;
    }
    return v;
}

// Whether a rule sets its date in every year, whatever the date was before (a rule that names
// no day leaves it as it was, so its years depend on the ones before).
bool NamesADayEveryYear(const RuleSpec& spec) {
    if (spec.AlwaysFails || !spec.Error.empty()) return false;
    switch (spec.Form) {
        case RuleSpec::kFixedDay:
            return true;
        case RuleSpec::kFirstAfter:
            // A search from beyond day 31 may run past its last day in some years.
            if (spec.Day > 31) return false;
            [[fallthrough]];
        case RuleSpec::kLast:
            return spec.Weekday >= 1 && spec.Weekday <= 7 && spec.Month >= 1 && spec.Month <= 12;
        case RuleSpec::kNone:
            break;
    }
    return false;
}

// The rule walk of one zone line for one reference year: the transitions around that year with
// the rule texts and DST start and end in force. Builds a RuleYear once; lookups reuse it.
class RuleWalk {
public:
    RuleWalk(const World& world, const ZoneLineValues& zone, int referenceYear, int targetYear)
        : world_(world),
          table_(world.Historic),
          zone_(zone),
          Y(referenceYear),
          targetYear_(targetYear) {}

    RuleWalkResult Run();

private:
    int OpenEndYear();
    bool PassesWholeLine(int i, const RuleLineValues& rule, int toYear, double r,
                         bool listEmpty) const;
    std::string InstantText(SerialDate t) {
        out_->MonthNames.emplace_back(
            t.Month(), world_.Names.ShortMonthNames[static_cast<std::size_t>(t.Month())]);
        return TwoDigits(t.Day()) + out_->MonthNames.back().second + "@" + std::to_string(t.Hour());
    }
    std::string FirstAfterText(SerialDate t) {
        return "First" + WeekdayAbbrev(t.Weekday()) + "After" + InstantText(t);
    }

    const World& world_;
    const HistoricTable& table_;
    const ZoneLineValues& zone_;
    const int Y;
    const int targetYear_;
    RuleWalkResult* out_ = nullptr;
};

int RuleWalk::OpenEndYear() {
    const int currentYear = world_.Now ? world_.Now().Year() : 1970;
    int toYear = currentYear + 1;
    const std::string& hist = world_.Config.HistToYear;
    if (!hist.empty()) {
        toYear = 0;
        for (char c : std::string_view(hist).substr(0, 4))
            toYear = toYear * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
        if (currentYear > toYear) toYear = currentYear + 1;
    }
    out_->OpenEndYear = toYear;
    // The rules must reach the asked year and the one after it, whatever the report period.
    return std::max(toYear, Y + 1);
}

// Whether rule line i can be passed without walking any of its years: all of them lie two or
// more before the asked one and are met with no DST running over and an empty list, so they
// leave nothing on the list (see the years passed in Run), and the next line is walked from a
// year of its own with dates of its own, so that nothing this line leaves behind is read.
bool RuleWalk::PassesWholeLine(int i, const RuleLineValues& rule, int toYear, double r,
                               bool listEmpty) const {
    if (r != 0 || !listEmpty || toYear > Y - 2 || i >= table_.HistoricLineCount()) return false;
    if (rule.From == "@" || rule.To == "@" || !NamesADayEveryYear(rule.FromSpec) ||
        !NamesADayEveryYear(rule.ToSpec))
        return false;
    const HistoricLine& nextLine = table_.Line(i + 1);
    const RuleLineValues& next = nextLine.Rule;
    if (!nextLine.StartsWithDigit || next.Form == RuleLineValues::Years::kUnchanged) return false;
    if (nextLine.skippableRuleLine && next.Expires && next.LastYear < targetYear_) return false;
    if (zone_.UntilYear < next.FromYear || Y < next.FromYear) return false;
    return next.From != "@" && next.To != "@" && NamesADayEveryYear(next.FromSpec) &&
           NamesADayEveryYear(next.ToSpec);
}

RuleWalkResult RuleWalk::Run() {
    RuleWalkResult out;
    out_ = &out;
    auto& list = out.Transitions;
    const double stdOffset = zone_.StdOffset;
    double r = 0;
    double a = 0;
    std::string_view startRule, endRule;
    SerialDate dstStart = world_.StartupDate, dstEnd = world_.StartupDate;
    int fromYear = 0, toYear = 0;
    bool startFirst = false;
    bool utcFrom = false, utcTo = false;
    SerialDate ownStart, ownEnd;

    const auto lastYear = [&] { return list.back().Time.Year(); };
    for (int i = zone_.FirstRuleLine; i <= table_.HistoricLineCount(); ++i) {
        const HistoricLine& line = table_.Line(i);
        const RuleLineValues& rule = line.Rule;
        // A marked line whose years are past starts and ends its DST within each year.
        if (line.skippableRuleLine && rule.Expires && rule.LastYear < targetYear_) continue;
        if (!line.StartsWithDigit) break;
        switch (rule.Form) {
            case RuleLineValues::Years::kOne:
            case RuleLineValues::Years::kRange:
                fromYear = rule.FromYear;
                toYear = rule.ToYear;
                break;
            case RuleLineValues::Years::kOpenEnded:
                fromYear = rule.FromYear;
                toYear = OpenEndYear();
                break;
            case RuleLineValues::Years::kUnchanged:
                break;
        }
        if (zone_.UntilYear < fromYear || (Y < fromYear && r == 0)) {
            if (list.size() >= 2) {
                startRule = list[list.size() - 2].Rule;
                endRule = list.back().Rule;
            }
            break;
        }
        if (line.RuleError) throw *line.RuleError;
        a = rule.Amount;
        utcFrom = rule.FromUtc;
        utcTo = rule.ToUtc;
        startRule = rule.From;
        endRule = rule.To;
        const bool hasFrom = rule.From != "@", hasTo = rule.To != "@";
        if (PassesWholeLine(i, rule, toYear, r, list.empty())) continue;

        // A year at least two before the asked one, walked with no DST running over into it and
        // nothing on the list, starts and ends its DST and leaves the list empty again: only the
        // last of such years is walked, for the dates it leaves behind. This keeps the cost of a
        // walk from growing with the distance to the rule line's first year.
        int firstYear = fromYear;
        if (hasFrom && hasTo && r == 0 && list.empty() && NamesADayEveryYear(rule.FromSpec) &&
            NamesADayEveryYear(rule.ToSpec))
            firstYear = std::max(fromYear, std::min(toYear, Y - 2));
        for (int j = firstYear; j <= toYear; ++j) {
            if (Y < j && r == 0) break;
            if (hasFrom && hasTo) {
                GetSpecificDate(dstStart, j, rule.FromSpec);
                GetSpecificDate(dstEnd, j, rule.ToSpec);
                startFirst = IsBefore(dstStart, dstEnd);
            }
            for (int pass = 0; pass < 2; ++pass) {
                if (hasFrom && startFirst) {
                    GetSpecificDate(dstStart, j, rule.FromSpec);
                    ownStart = dstStart;
                    SerialDate instant;
                    if (!utcFrom) {
                        instant = dstStart.AddHours(-stdOffset).AddHours(-r);
                    } else {
                        instant = dstStart;
                        dstStart = dstStart.AddHours(stdOffset).AddHours(r);
                    }
                    r += a;
                    list.push_back({instant, a, rule.From});
                }
                if (hasTo && !startFirst) {
                    GetSpecificDate(dstEnd, j, rule.ToSpec);
                    ownEnd = dstEnd;
                    SerialDate instant;
                    if (!utcTo) {
                        instant = dstEnd.AddHours(-stdOffset).AddHours(-r);
                    } else {
                        instant = dstEnd;
                        dstEnd = dstEnd.AddHours(stdOffset).AddHours(r);
                    }
                    r -= a;
                    list.push_back({instant, -a, rule.To});
                }
                startFirst = !startFirst;
            }

            // Keep the list to the years around the asked one.
            if (hasFrom && hasTo && IsBefore(dstEnd, dstStart)) {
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
        if (list.size() >= 4 && list[2].Time.Year() == targetYear_) {
            startRule = list[2].Rule;
            endRule = list[1].Rule;
            dstStart = list[2].Time.AddHours(stdOffset);
            dstEnd = list[1].Time.AddHours(stdOffset + list[0].Dst);
        }
        break;
    }

    // Rules written in UTC are shown on the place's own clock.
    if (utcFrom) {
        if (dstStart.DateOnly() < ownStart.DateOnly())
            out.ComposedStart = FirstAfterText(dstStart);
        else
            out.ComposedStart = std::string(startRule.substr(0, startRule.find('@') + 1)) +
                                std::to_string(dstStart.Hour());
        startRule = out.ComposedStart;
        out.StartComposed = true;
    }
    if (utcTo) {
        if (dstEnd.DateOnly() < ownEnd.DateOnly())
            out.ComposedEnd = FirstAfterText(dstEnd);
        else
            out.ComposedEnd = std::string(endRule.substr(0, endRule.find('@') + 1)) +
                              std::to_string(dstEnd.Hour());
        endRule = out.ComposedEnd;
        out.EndComposed = true;
    }
    if (list.size() == 2 && dstStart.Year() > list[0].Time.Year()) {
        dstStart = list[0].Time.AddHours(stdOffset);
        out.ComposedStart = FirstAfterText(dstStart);
        startRule = out.ComposedStart;
        out.StartComposed = true;
    }
    if (list.empty()) {
        startRule = endRule = {};
        out.StartComposed = out.EndComposed = false;
        dstStart = dstEnd = world_.StartupDate;
    }
    for (std::size_t k = 1; k < list.size(); ++k) list[k].Dst += list[k - 1].Dst;
    out.StartRule = startRule;
    out.EndRule = endRule;
    out.DstStart = dstStart;
    out.DstEnd = dstEnd;
    out.Amount = a;
    out_ = nullptr;
    return out;
}

bool StillCurrent(const World& world, const RuleYear& entry, const ZoneCache::Line& line);

// The last year an open-ended rule line runs to: the year after the current one, or the
// report period's end when that lies later.
int OpenEndYearNow(const World& world) {
    const int currentYear = world.Now ? world.Now().Year() : 1970;
    const std::string& hist = world.Config.HistToYear;
    if (hist.empty()) return currentYear + 1;
    int toYear = 0;
    for (char c : std::string_view(hist).substr(0, 4))
        toYear = toYear * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return currentYear > toYear ? currentYear + 1 : toYear;
}

// The first second of a year.
std::int64_t YearStartSeconds(int year) {
    using namespace serial_date_detail;
    if (year >= kFirstTabledYear && year < kFirstTabledYear + kTabledYears)
        return kYearStartSeconds[year - kFirstTabledYear];
    return SerialDate::Compose(year, 1, 1).Seconds();
}

// Walks the zone lines of one place for one question. The comparisons with the asked instant
// are made in UTC even when the question is a local time, so that a zone line ends at its
// wall-clock until time for both directions.
class ZoneEvaluator {
public:
    ZoneEvaluator(World& world, ZoneCache& cache, const LocalDateQuery& q)
        : world_(world), cache_(cache), q_(q) {
        AskedYear = q.Time.Year();
    }

    // Outputs of the zone line evaluated last.
    double StdOffset = 0;
    double DstAmount = 0;
    double FixedDst = 0;
    SerialDate DstStart, DstEnd;
    std::string_view StartRule, EndRule;
    std::span<const Transition> Transitions;
    // The UTC instant at which the zone line in force ends; kEndOfTime for "max".
    SerialDate LineUntilUtc = kEndOfTime;

    // The zone line evaluated last, and its rule walk (null without rules).
    const PlaceZoneLine* InForce = nullptr;
    const RuleYear* Rules = nullptr;
    // The year of the asked instant as the question gives it.
    int AskedYear = 0;
    // The year of the asked instant on the standard clock of the line in force, when its rules
    // were looked up (0 when not), and the year of DstEnd.
    int ReferenceYear = 0;
    int DstEndYear = 0;

    // For a question from UTC, the walk can also find the stretch of UTC around the asked
    // instant over which every comparison it makes with the instant comes out the same, and so
    // the answer: [StretchFrom, StretchEnd).
    bool Tracking = false;
    std::int64_t StretchFrom = std::numeric_limits<std::int64_t>::min();
    std::int64_t StretchEnd = std::numeric_limits<std::int64_t>::max();
    // A comparison whose outcome changes between boundary - 1 and boundary.
    void Cut(std::int64_t boundary) {
        if (boundary <= q_.Time.Seconds())
            StretchFrom = std::max(StretchFrom, boundary);
        else
            StretchEnd = std::min(StretchEnd, boundary);
    }
    // The year of the asked instant on a clock `shift` seconds ahead of UTC.
    void CutYear(std::int64_t shift) {
        const int year = q_.Time.AddSeconds(shift).Year();
        Cut(YearStartSeconds(year) - shift);
        Cut(YearStartSeconds(year + 1) - shift);
    }

    // Evaluates one zone line; false when the line ended at or before the asked instant.
    bool ExtractTZ(const PlaceZoneLine& line);
    // True when the line certainly ended long before the asked instant and nothing after it
    // needs its evaluation (the next line takes no start instant from it), so the walk can
    // pass it without evaluating its rules.
    bool EndedLongBefore(const PlaceZoneLine& line);

private:
    SerialDate TargetUtc() const {
        return q_.FromLocal ? q_.Time.AddSeconds(-InForce->StdSeconds) : q_.Time;
    }
    const RuleYear& RulesFor(const PlaceZoneLine& line);
    const FixedDstLine& FixedLineFor(int lineIndex, SerialDate until);

    World& world_;
    ZoneCache& cache_;
    const LocalDateQuery& q_;
    // Where the zone line being evaluated begins: the UTC until of the line before. Each
    // question starts from the beginning of time.
    SerialDate zoneLineStart_;
};

// Whether a kept rule walk still holds: the open-ended rule years it took and the month names
// its texts took are still the ones in use.
bool StillCurrent(const World& world, const RuleYear& entry, const ZoneCache::Line& line) {
    if (entry.OpenEndYear != 0 && OpenEndYearNow(world) != entry.OpenEndYear) return false;
    for (std::uint32_t k = 0; k < entry.MonthNameCount; ++k) {
        const auto& [month, name] = line.MonthNames[entry.FirstMonthName + k];
        if (world.Names.ShortMonthNames[static_cast<std::size_t>(month)] != name) return false;
    }
    return true;
}

const RuleYear& ZoneEvaluator::RulesFor(const PlaceZoneLine& line) {
    const int targetYear = AskedYear;
    const int referenceYear =
        q_.FromLocal ? targetYear : q_.Time.AddSeconds(line.StdSeconds).Year();
    ReferenceYear = referenceYear;
    if (Tracking) {
        CutYear(0);
        CutYear(line.StdSeconds);
    }
    RuleYear& entry = cache_.Slot(line.Line, referenceYear, targetYear);
    // Most walks took neither an open-ended year nor a month name, and need no check.
    if (entry.Built && ((entry.OpenEndYear == 0 && entry.MonthNameCount == 0) ||
                        StillCurrent(world_, entry, cache_.LineAt(line.Line))))
        return entry;
    // A walk that fails throws here and leaves nothing behind.
    cache_.Store(line.Line, entry, RuleWalk(world_, line.Values, referenceYear, targetYear).Run());
    return entry;
}

const FixedDstLine& ZoneEvaluator::FixedLineFor(int lineIndex, SerialDate until) {
    auto& fixed = cache_.LineAt(lineIndex).Fixed;
    for (auto& entry : fixed)
        if (entry->Start == zoneLineStart_ && entry->Until == until &&
            SameMonthNames(entry->MonthNames, world_.Names))
            return *entry;
    auto entry = std::make_unique<FixedDstLine>();
    entry->Start = zoneLineStart_;
    entry->Until = until;
    const auto text = [&](SerialDate t) {
        entry->MonthNames.emplace_back(
            t.Month(), world_.Names.ShortMonthNames[static_cast<std::size_t>(t.Month())]);
        return TwoDigits(t.Day()) + entry->MonthNames.back().second + "@" +
               std::to_string(t.Hour());
    };
    entry->StartRule = text(zoneLineStart_);
    entry->EndRule = text(until);
    entry->Transitions[0] = {zoneLineStart_, FixedDst, entry->StartRule};
    entry->Transitions[1] = {until, 0, entry->EndRule};
    fixed.push_back(std::move(entry));
    return *fixed.back();
}

bool ZoneEvaluator::EndedLongBefore(const PlaceZoneLine& line) {
    if (line.Error && !line.NextFails) throw *line.Error;
    if (line.UntilMax) return false;
    if (line.Error) throw *line.Error;
    if (line.NextHasFixedDst) return false;
    // A day's margin covers any DST in force at the until instant.
    constexpr std::int64_t kMargin = 86400;
    const std::int64_t passedFrom = (q_.FromLocal ? line.UntilWallClock : line.UntilUtc) + kMargin;
    if (Tracking) Cut(passedFrom);
    return passedFrom <= q_.Time.Seconds();
}

bool ZoneEvaluator::ExtractTZ(const PlaceZoneLine& line) {
    if (line.Error && !line.NextFails) throw *line.Error;
    InForce = &line;
    Rules = nullptr;
    double ruleDst = 0;
    FixedDst = line.FixedDst;
    StdOffset = line.StdOffset;
    SerialDate untilInstant = SerialDate::FromSeconds(line.UntilUtc);

    if (line.HasRule) {
        const RuleYear& rules = RulesFor(line);
        Rules = &rules;
        Transitions = std::span<const Transition>(cache_.LineAt(line.Line).Transitions)
                          .subspan(rules.FirstTransition, rules.TransitionCount);
        StartRule = rules.StartRule;
        EndRule = rules.EndRule;
        DstStart = rules.DstStart;
        DstEnd = rules.DstEnd;
        DstEndYear = rules.DstEndYear;
        ruleDst = rules.Amount;
    } else if (FixedDst == 0) {
        Transitions = {};
        StartRule = {};
        EndRule = {};
        DstStart = DstEnd = world_.StartupDate;
        DstEndYear = DstEnd.Year();
        ReferenceYear = 0;
    } else {
        // DST fixed by the offset field, from where the line before ended to the until.
        if (zoneLineStart_.Year() != 3000) DstStart = zoneLineStart_;
        DstEnd = untilInstant;
        DstEndYear = DstEnd.Year();
        ReferenceYear = 0;
        const FixedDstLine& fixed = FixedLineFor(line.Line, untilInstant);
        Transitions = fixed.Transitions;
        StartRule = fixed.StartRule;
        EndRule = fixed.EndRule;
        zoneLineStart_ = untilInstant;
    }

    if (!line.UntilMax) {
        double dstAtUntil = FixedDst;
        if (line.HasRule) {
            // The DST in force at the until instant, which is written on the wall clock: the
            // amount before the first transition at or after it (later transitions of the year
            // must not overwrite it), or after the last one when all lie before it.
            const SerialDate target = TargetUtc();
            double g = 0, h = 0;
            bool found = false;
            SerialDate lastA = untilInstant;
            if (Tracking)
                for (const Transition& t : Transitions) Cut(t.Time.Seconds() + 1);
            for (const Transition& t : Transitions) {
                lastA = untilInstant.AddHours(-h);
                if (IsNotAfter(lastA, t.Time)) {
                    g = h;
                    found = true;
                    break;
                }
                if (IsBefore(t.Time, target)) h = t.Dst;
            }
            if (!found && !Transitions.empty() && IsBefore(Transitions.back().Time, lastA))
                g = Transitions.back().Dst;
            untilInstant = untilInstant.AddHours(-g);
            zoneLineStart_ = untilInstant;
            ruleDst = g;
            dstAtUntil = FixedDst + g;
        } else {
            ruleDst = FixedDst;
            Transitions = {};
        }
        LineUntilUtc = untilInstant;
        if (Tracking) Cut(untilInstant.Seconds());
        const bool over = q_.FromLocal
                              ? IsNotAfter(untilInstant.AddHours(StdOffset + dstAtUntil), q_.Time)
                              : IsNotAfter(untilInstant, q_.Time);
        if (over) {
            zoneLineStart_ = untilInstant;
            StartRule = {};
            EndRule = {};
            return false;
        }
    } else {
        LineUntilUtc = kEndOfTime;
    }
    DstAmount = Transitions.empty() ? 0 : ruleDst;
    return true;
}

// Whether DST is in force for a place other than the own one: read from the transition list.
// Before the last transition the amount is the list's; after it the caller's amount stands.
bool CheckDstFromTransitions(const ZoneEvaluator& zone, SerialDate utc, double& amount) {
    const double v = DstAt(zone.Transitions, zone.FixedDst, utc);
    if (!zone.Transitions.empty() && IsBefore(utc, zone.Transitions.back().Time)) amount = v;
    return v > 0;
}

// The DST in force at a local time of the zone line in force: the amount d for which
// local - std - d is an instant of the line at which d is in force. Two such amounts mean the
// local time occurs twice (the caller's choice decides); none means the clock skipped it, and it
// is taken as DST, with the amount in force after the skip.
double DstAtLocalTime(const ZoneEvaluator& zone, SerialDate local, bool repeatedIsDst) {
    const SerialDate standard = local.AddHours(-zone.StdOffset);
    bool found = false;
    double smallest = 0, largest = 0;
    const auto tryAmount = [&](double d) {
        const SerialDate utc = standard.AddHours(-d);
        if (!IsBefore(utc, zone.LineUntilUtc) || DstAt(zone.Transitions, zone.FixedDst, utc) != d)
            return;
        smallest = found ? std::min(smallest, d) : d;
        largest = found ? std::max(largest, d) : d;
        found = true;
    };
    // Every amount the list can put in force; trying one twice changes nothing.
    tryAmount(0);
    if (zone.FixedDst != 0) tryAmount(zone.FixedDst);
    for (const Transition& t : zone.Transitions)
        if (t.Dst != 0 && t.Dst != zone.FixedDst) tryAmount(t.Dst);
    if (!found) return DstAt(zone.Transitions, zone.FixedDst, standard);
    return repeatedIsDst ? largest : smallest;
}

}  // namespace

void ZoneCache::Place::AddPiece(std::int64_t utc, std::int64_t from, std::int64_t end,
                                const UtcAnswer& answer) {
    const auto at = std::upper_bound(PieceEnds.begin(), PieceEnds.end(), utc);
    const auto i = static_cast<std::size_t>(at - PieceEnds.begin());
    if (i > 0) from = std::max(from, PieceEnds[i - 1]);
    if (i < Pieces.size()) end = std::min(end, Pieces[i].From);
    if (!(from <= utc && utc < end)) return;
    // The stretches around share an equal answer (DST off before and after a summer).
    std::uint32_t index = static_cast<std::uint32_t>(Answers.size());
    if (i > 0 && Answers[Pieces[i - 1].Answer] == answer)
        index = Pieces[i - 1].Answer;
    else if (i < Pieces.size() && Answers[Pieces[i].Answer] == answer)
        index = Pieces[i].Answer;
    else if (!Answers.empty() && Answers.back() == answer)
        index = index - 1;
    else
        Answers.push_back(answer);
    // A stretch next to one with the same answer joins it.
    const bool joinsBefore = i > 0 && PieceEnds[i - 1] == from && Pieces[i - 1].Answer == index;
    const bool joinsAfter = i < Pieces.size() && Pieces[i].From == end && Pieces[i].Answer == index;
    if (joinsBefore && joinsAfter) {
        PieceEnds[i - 1] = PieceEnds[i];
        PieceEnds.erase(PieceEnds.begin() + static_cast<long>(i));
        Pieces.erase(Pieces.begin() + static_cast<long>(i));
    } else if (joinsBefore) {
        PieceEnds[i - 1] = end;
    } else if (joinsAfter) {
        Pieces[i].From = from;
    } else {
        PieceEnds.insert(PieceEnds.begin() + static_cast<long>(i), end);
        Pieces.insert(Pieces.begin() + static_cast<long>(i), Piece{from, index});
    }
}

void ZoneCache::Rebuild(int historicGeneration, int cityGeneration, SerialDate startupDate,
                        int lineCount) {
    *this = ZoneCache();
    historicGeneration_ = historicGeneration;
    cityGeneration_ = cityGeneration;
    startupDate_ = startupDate;
    lines_ = std::vector<Line>(static_cast<std::size_t>(lineCount) + 1);
}

RuleYear& ZoneCache::NewSlot(int line, int referenceYear, int targetYear) {
    Line& l = LineAt(line);
    if (targetYear == referenceYear) {
        if (l.Years.empty()) l.FirstYear = referenceYear;
        if (referenceYear < l.FirstYear) {
            std::vector<RuleYear> years(l.Years.size() +
                                        static_cast<std::size_t>(l.FirstYear - referenceYear));
            std::copy(l.Years.begin(), l.Years.end(),
                      years.end() - static_cast<long>(l.Years.size()));
            l.Years = std::move(years);
            l.FirstYear = referenceYear;
        }
        const auto index = static_cast<std::size_t>(referenceYear - l.FirstYear);
        if (index >= l.Years.size()) l.Years.resize(index + 1);
        return l.Years[index];
    }
    const int key = 3 * referenceYear + (targetYear - referenceYear + 1);
    for (auto& [k, entry] : l.OtherYears)
        if (k == key) return entry;
    l.OtherYears.emplace_back(key, RuleYear());
    return l.OtherYears.back().second;
}

void ZoneCache::Store(int line, RuleYear& slot, RuleWalkResult&& result) {
    // A walk taken again (the settings it depends on changed) may change what the stretches of
    // UTC found with it hold.
    if (slot.Built) DropPieces();
    Line& l = LineAt(line);
    slot.FirstTransition = static_cast<std::uint32_t>(l.Transitions.size());
    slot.TransitionCount = static_cast<std::uint32_t>(result.Transitions.size());
    l.Transitions.insert(l.Transitions.end(), result.Transitions.begin(), result.Transitions.end());
    slot.StartRule = result.StartRule;
    if (result.StartComposed)
        slot.StartRule = *l.Texts.emplace_back(
            std::make_unique<const std::string>(std::move(result.ComposedStart)));
    slot.EndRule = result.EndRule;
    if (result.EndComposed)
        slot.EndRule = *l.Texts.emplace_back(
            std::make_unique<const std::string>(std::move(result.ComposedEnd)));
    slot.FirstMonthName = static_cast<std::uint32_t>(l.MonthNames.size());
    slot.MonthNameCount = static_cast<std::uint32_t>(result.MonthNames.size());
    for (auto& used : result.MonthNames) l.MonthNames.push_back(std::move(used));
    slot.DstStart = result.DstStart;
    slot.DstEnd = result.DstEnd;
    slot.DstEndYear = result.DstEnd.Year();
    slot.Amount = result.Amount;
    slot.OpenEndYear = result.OpenEndYear;
    slot.Built = true;
}

const std::vector<PlaceZoneLine>& ZoneCache::PlaceLines(const HistoricTable& table, int header) {
    if (static_cast<std::size_t>(header) >= placeLines_.size())
        placeLines_.resize(static_cast<std::size_t>(header) + 1);
    auto& lines = placeLines_[static_cast<std::size_t>(header)];
    if (lines) return *lines;
    lines = std::make_unique<std::vector<PlaceZoneLine>>();
    for (int k = header + 1; k <= table.HistoricLineCount() && table.Line(k).IsDataLine; ++k) {
        const HistoricLine& line = table.Line(k);
        PlaceZoneLine p;
        p.Line = k;
        p.Values = line.Zone;
        p.Error = line.ZoneError ? &*line.ZoneError : nullptr;
        p.StdOffset = line.Zone.StdOffset;
        p.FixedDst = line.Zone.FixedDst;
        p.HasRule = line.Zone.HasRule;
        if (k + 1 <= table.HistoricLineCount() && table.Line(k + 1).IsDataLine) {
            const HistoricLine& next = table.Line(k + 1);
            // The line's own error is met first; the next line's only when the walk looks ahead.
            if (!p.Error && next.ZoneError) {
                p.Error = &*next.ZoneError;
                p.NextFails = true;
            }
            p.NextHasFixedDst = next.Zone.FixedDst != 0;
        }
        p.UntilMax = line.Zone.UntilMax;
        p.UntilWallClock = line.Zone.UntilWallClock.Seconds();
        p.UntilUtc = line.Zone.UntilUtc.Seconds();
        p.StdSeconds = SerialDate().AddHours(line.Zone.StdOffset).Seconds();
        if (const ZoneNameRow* row = ZoneNameRowOf(line.Zone.StdOffset)) {
            p.StandardName = row->standard;
            p.DaylightName = row->daylight;
        }
        lines->push_back(p);
    }
    return *lines;
}

const std::vector<std::int64_t>* ZoneCache::PassedFrom(const std::vector<PlaceZoneLine>& lines,
                                                       bool local) {
    auto passed = std::make_unique<std::vector<std::int64_t>>();
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    for (const PlaceZoneLine& line : lines) {
        if (line.Error) return nullptr;
        // As ZoneEvaluator::EndedLongBefore: a day after the until, never for "max" or a line
        // before one of fixed DST.
        constexpr std::int64_t kMargin = 86400;
        const std::int64_t own = line.UntilMax || line.NextHasFixedDst
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : (local ? line.UntilWallClock : line.UntilUtc) + kMargin;
        from = std::max(from, own);
        passed->push_back(from);
    }
    passed_.push_back(std::move(passed));
    return passed_.back().get();
}

std::vector<std::unique_ptr<OffsetTextEntry>>& ZoneCache::OffsetTexts(int city) {
    if (static_cast<std::size_t>(city) >= offsetTexts_.size())
        offsetTexts_.resize(static_cast<std::size_t>(city) + 1);
    return offsetTexts_[static_cast<std::size_t>(city)];
}

std::string_view ZoneName(double stdOffset, double dst) {
    const ZoneNameRow* row = ZoneNameRowOf(stdOffset);
    if (!row) return {};
    return dst != 0 ? row->daylight : row->standard;
}

namespace {
const ZoneNameRow* ZoneNameRowOf(double stdOffset) {
    using Row = ZoneNameRow;
    static const Row kRows[] = {
        {14, "Kiritimati Standard Time", "Kiritimati Daylight Time"},
        {13, "Tonga Standard Time", "Tonga Daylight Time"},
        {12.75, "Chatham Standard Time", "Chatham Daylight Time"},
        {12, "Fiji Standard Time", "Anadyr Summer Time"},
        {11.5, "Norfolk Standard Time", "Norfolk Daylight Time"},
        {11, "Magadan Standard Time", "Magadan Summer Time"},
        {10.5, "Lord Howe Standard Time", "Lord Howe Daylight Time"},
        {10, "Australian Eastern Standard Time (AEST)", "Australian Eastern Daylight Time (AEDT)"},
        {9.5, "Australian Central Standard Time (ACST)", "Australian Central Daylight Time (ACDT)"},
        {9, "Japan Standard Time", "Yakutsk Summer Time"},
        {8.75, "Australian Central Western Standard Time (ACWST)",
         "Australian Central Western Daylight Time (ACWDT)"},
        {8, "Australian Western Standard Time (AWST)", "Australian Western Daylight Time (AWDT)"},
        {7, "Thailand Standard Time", "Krasnoyarsk Summer Time"},
        {6.5, "Myanmar Standard Time", "Myanmar Daylight Time"},
        {6, "Novosibirsk Standard Time", "Novosibirsk Summer Time"},
        {5.75, "Nepal Standard Time", "Nepal Summer Time"},
        {5.5, "India Standard Time", "India Summer Time"},
        {5, "Ekaterinburg Standard Time", "Ekaterinburg Summer Time"},
        {4.5, "Afghanistan Standard Time", "Afghanistan Summer Time"},
        {4, "Samara Standard Time", "Samara Summer Time"},
        {3.5, "Iran Standard Time", "Iran Summer Time"},
        {3, "Moscow Standard Time (MSK)", "Moscow Summer Time (MDK)"},
        {2, "Eastern Europe Time (EET)", "Eastern Europe Summer Time (EEST)"},
        {1, "Central Europe Time (CET)", "Central Europe Summer Time (CEST)"},
        {0, "Western Europe Time (WET)", "Western Europe Summer Time (WEST)"},
        {-1, "Azores Time", "Azores Summer Time"},
        {-2, "Noronha Standard Time", "Noronha Daylight Time"},
        {-3, "Brasilia Standard Time", "Brasilia Daylight Time"},
        {-3.5, "Newfoundland Standard Time", "Newfoundland Daylight Time"},
        {-4, "Atlantic Standard Time (AST)", "Atlantic Daylight Time (ADT)"},
        {-5, "Eastern Standard Time (EST)", "Eastern Daylight Time (EDT)"},
        {-6, "Central Standard Time (CST)", "Central Daylight Time (CDT)"},
        {-7, "Mountain Standard Time (MST)", "Mountain Daylight Time (MDT)"},
        {-8, "Pacific Standard Time (PST)", "Pacific Daylight Time (PDT)"},
        {-9, "Alaska Standard Time (AKST)", "Alaska Daylight Time (AKDT)"},
        {-9.5, "Marquesas Islands Standard Time", "Marquesas Islands Daylight Time"},
        {-10, "Hawaiian Standard Time (HST)", "Hawaiian Daylight Time (HDT)"},
        {-11, "Samoa Standard Time", "Samoa Daylight Time"},
    };
    for (const Row& row : kRows)
        if (row.offset == stdOffset) return &row;
    return nullptr;
}
}  // namespace

std::string_view World::OffsetTextOf(int city, double stdOffset, bool marker) {
    ZoneCache::Place& place = zoneCache_->PlaceOf(city);
    const auto matches = [&](const OffsetTextEntry& t) {
        return t.StdOffset == stdOffset && t.Marker == marker &&
               t.DecimalSeparator == DecimalSeparator;
    };
    const OffsetTextEntry*& last = place.LastOffsetText[marker];
    if (last && matches(*last)) return last->Text;
    auto& texts = zoneCache_->OffsetTexts(city);
    for (const auto& t : texts) {
        if (matches(*t)) {
            last = t.get();
            return t->Text;
        }
    }
    auto entry = std::make_unique<OffsetTextEntry>();
    entry->StdOffset = stdOffset;
    entry->Marker = marker;
    entry->DecimalSeparator = DecimalSeparator;
    entry->Text = std::string(Cities.Name(city)) + " (GMT" +
                  FormatUtcOffset(stdOffset, DecimalSeparator) + ")" + (marker ? " \u00ae" : "");
    last = entry.get();
    texts.push_back(std::move(entry));
    return texts.back()->Text;
}

LocalDate World::GetLocalDate(const LocalDateQuery& q) {
    // A question from UTC inside a stretch answered before takes that answer. The own place's
    // answer near a change depends on the system's clock and is never kept.
    if (!q.FromLocal && !q.IsOwnPlace && q.City >= 1 &&
        zoneCache_->IsCurrent(Historic.Generation(), Cities.Generation(), StartupDate)) {
        if (const ZoneCache::Place* place = zoneCache_->KnownPlace(q.City)) {
            const ZoneCache::UtcAnswer* kept = place->AnswerAt(q.Time.Seconds());
            if (kept && (kept->OpenEndYear == 0 || kept->OpenEndYear == OpenEndYearNow(*this)) &&
                kept->OffsetText->DecimalSeparator == DecimalSeparator) {
                const ZoneCache::UtcAnswer& a = *kept;
                const std::span<const Transition> transitions =
                    a.Rules ? std::span<const Transition>(a.Rules->Transitions)
                                  .subspan(a.FirstTransition, a.TransitionCount)
                            : std::span<const Transition>();
                const double hoursFromOwnPlace = a.StdOffset + a.Dst -
                                                 Entries[kOwnEntry].EntryStdOffset -
                                                 Entries[kOwnEntry].EntryDstOffset;
                return {q.Time.AddSeconds(a.OffsetSeconds),
                        q.Time,
                        a.StdOffset,
                        a.Dst,
                        hoursFromOwnPlace,
                        a.StartRule,
                        a.EndRule,
                        a.DstStart,
                        a.DstEnd,
                        a.ZoneLongName,
                        a.OffsetText->Text,
                        transitions,
                        {}};
            }
        }
    }
    if (q.FromLocal && !q.IsOwnPlace) return EvaluateFromLocal(q);
    return EvaluateLocalDate(q);
}

LocalDate World::EvaluateLocalDate(const LocalDateQuery& q, std::int64_t* holdsUntil) {
    if (q.City < 1 || q.City > Cities.CityCount())
        throw FatalError("GetLocalDate", "No place with index " + std::to_string(q.City));
    zoneCache_->Validate(Historic.Generation(), Cities.Generation(), StartupDate,
                         Historic.HistoricLineCount());
    ZoneCache::Place& place = zoneCache_->PlaceOf(q.City);
    if (!place.Lines) {
        place.Header = Cities.CityZoneLink(q.City);
        if (place.Header <= 0)
            throw FatalError("GetLocalDate",
                             "No historic data for " + std::string(Cities.Name(q.City)));
        place.Lines = &zoneCache_->PlaceLines(Historic, place.Header);
        place.PassedFromUtc = zoneCache_->PassedFrom(*place.Lines, false);
        place.PassedFromLocal = zoneCache_->PassedFrom(*place.Lines, true);
    }

    const std::vector<PlaceZoneLine>& lines = *place.Lines;
    // A question from UTC inside a stretch answered before takes that answer. The own place's
    // answer near a change depends on the system's clock and is never kept.
    const bool keep = !q.FromLocal && !q.IsOwnPlace && place.PassedFromUtc;
    ZoneEvaluator zone(*this, *zoneCache_, q);
    zone.Tracking = keep;
    auto line = lines.begin();
    // The lines the walk would pass one by one, each ended a day before the asked instant. Most
    // questions are about the last lines, so they are counted off from the end.
    if (const auto* passed = q.FromLocal ? place.PassedFromLocal : place.PassedFromUtc) {
        std::size_t start = passed->size();
        while (start > 0 && (*passed)[start - 1] > q.Time.Seconds()) --start;
        line += static_cast<long>(start);
        if (keep) {
            if (start > 0) zone.Cut((*passed)[start - 1]);
            if (start < passed->size()) zone.Cut((*passed)[start]);
        }
    }
    for (;; ++line) {
        if (line == lines.end())
            throw FatalError(
                "GetLocalDate",
                "The zone lines of " + std::string(Cities.Name(q.City)) + " do not end with max");
        if (zone.EndedLongBefore(*line)) continue;
        if (zone.ExtractTZ(*line)) break;
    }

    // The answer is put together at the end, so that it is written once.
    const double stdOffset = zone.StdOffset;
    double dstAmount = zone.DstAmount;
    std::string_view startRule = zone.StartRule, endRule = zone.EndRule;
    const SerialDate dstStart = zone.DstStart, dstEnd = zone.DstEnd;
    SerialDate localTime, utcTime;

    // Whether DST is in force is read from the transition list whenever the rules produced one;
    // rule texts whose last change lies before the asked year are only no longer shown.
    const bool decideDst = !startRule.empty();
    const int localYear = q.FromLocal               ? zone.AskedYear
                          : zone.ReferenceYear != 0 ? zone.ReferenceYear
                                                    : q.Time.AddSeconds(line->StdSeconds).Year();
    if (localYear > zone.DstEndYear) {
        startRule = {};
        endRule = {};
    }
    if (zone.FixedDst > 0) dstAmount = zone.FixedDst;
    const bool marker = !zone.Transitions.empty();
    const OffsetTextEntry* last = place.LastOffsetText[marker];
    const std::string_view offsetText = last && last->StdOffset == stdOffset &&
                                                last->Marker == marker &&
                                                last->DecimalSeparator == DecimalSeparator
                                            ? std::string_view(last->Text)
                                            : OffsetTextOf(q.City, stdOffset, marker);

    if (q.FromLocal) {
        localTime = q.Time;
        utcTime = q.Time.AddSeconds(-line->StdSeconds);
    } else {
        utcTime = q.Time;
        localTime = q.Time.AddSeconds(line->StdSeconds);
    }

    if (decideDst) {
        double amount = dstAmount;
        bool inForce;
        if (q.FromLocal && !q.IsOwnPlace) {
            // A local time is read against the transitions themselves, so that an hour is
            // repeated or skipped only where the clock really went back or forward.
            amount = DstAtLocalTime(zone, localTime, q.RepeatedHourIsDst);
            inForce = amount != 0;
        } else if (q.IsOwnPlace) {
            // Never kept: near a change the system's clock decides, at the moment of asking.
            inForce = CheckOwnPlaceDst(utcTime, dstStart, dstEnd, stdOffset, amount);
        } else {
            inForce = CheckDstFromTransitions(zone, utcTime, amount);
        }
        dstAmount = inForce ? amount : 0;
    }

    if (dstAmount != 0) {
        if (q.FromLocal)
            utcTime = utcTime.AddHours(-dstAmount);
        else
            localTime = localTime.AddHours(dstAmount);
    }
    const double hoursFromOwnPlace = stdOffset + dstAmount - Entries[kOwnEntry].EntryStdOffset -
                                     Entries[kOwnEntry].EntryDstOffset;
    const std::string_view zoneLongName = dstAmount != 0 ? line->DaylightName : line->StandardName;
    if (keep)
        for (const Transition& t : zone.Transitions) zone.Cut(t.Time.Seconds());
    if (holdsUntil) *holdsUntil = keep ? zone.StretchEnd : std::numeric_limits<std::int64_t>::min();
    // A line of fixed DST answers from its own texts, which the month names shape; it is not kept.
    if (keep && (line->HasRule ? zone.Rules->MonthNameCount == 0 : line->FixedDst == 0)) {
        ZoneCache::UtcAnswer a;
        a.StdOffset = stdOffset;
        a.Dst = dstAmount;
        a.OffsetSeconds = static_cast<std::int32_t>(localTime.Seconds() - utcTime.Seconds());
        a.StartRule = startRule;
        a.EndRule = endRule;
        a.ZoneLongName = zoneLongName;
        a.DstStart = dstStart;
        a.DstEnd = dstEnd;
        a.OffsetText = place.LastOffsetText[marker];
        if (line->HasRule) {
            a.OpenEndYear = zone.Rules->OpenEndYear;
            a.Rules = &zoneCache_->LineAt(line->Line);
            a.FirstTransition = zone.Rules->FirstTransition;
            a.TransitionCount = zone.Rules->TransitionCount;
        }
        place.AddPiece(q.Time.Seconds(), zone.StretchFrom, zone.StretchEnd, a);
    }
    if (q.IsOwnPlace) {
        Entries[kOwnEntry].EntryTime = localTime;
        Entries[kOwnEntry].EntryDstOffset = dstAmount;
        Entries[kUtcEntry].EntryTime = utcTime;
    }
    return {localTime, utcTime, stdOffset,    dstAmount,  hoursFromOwnPlace, startRule, endRule,
            dstStart,  dstEnd,  zoneLongName, offsetText, zone.Transitions,  {}};
}

bool World::CheckOwnPlaceDst(SerialDate utc, SerialDate dstStart, SerialDate dstEnd,
                             double stdOffset, double amount) {
    const SerialDate s = utc.AddHours(stdOffset);
    if (s.Year() < dstStart.Year()) return false;
    const SerialDate s2 = IsBefore(dstStart, s) ? s.AddHours(amount) : s;
    bool inForce;
    if (IsBefore(dstStart, dstEnd))
        inForce = !IsBefore(s, dstStart) && IsBefore(s2, dstEnd);
    else
        inForce = !IsBefore(s2, dstStart) || IsBefore(s2, dstEnd);

    // Within two hours of a change the system's own clock decides, so the clocks switch over
    // together with the PC.
    const auto nearChange = [](std::int64_t seconds) { return std::llabs(seconds) < 7200; };
    if (nearChange(s.Seconds() - dstStart.Seconds()) ||
        nearChange(dstEnd.Seconds() - s2.Seconds())) {
        std::optional<bool> system;
        if (SystemTimeZone) system = SystemTimeZone->IsDaylightTime(utc);
        if (system) {
            inForce = *system;
        } else if (ShowRegistryError) {
            ShowRegistryError = false;
            if (ShowMessage) ShowMessage("Error when determining Daylight Saving from registry");
        }
    }
    return inForce;
}

std::optional<std::int64_t> World::AnswerHoldsUntil(int city, SerialDate utc) {
    LocalDateQuery q;
    q.City = city;
    q.Time = utc;
    std::int64_t end = 0;
    EvaluateLocalDate(q, &end);
    if (end == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    return end;
}

std::optional<SerialDate> World::ZoneLineUntil(int city, int line, SerialDate utc) {
    if (city < 1 || city > Cities.CityCount())
        throw FatalError("GetLocalDate", "No place with index " + std::to_string(city));
    zoneCache_->Validate(Historic.Generation(), Cities.Generation(), StartupDate,
                         Historic.HistoricLineCount());
    const int header = Cities.CityZoneLink(city);
    if (header <= 0)
        throw FatalError("GetLocalDate", "No historic data for " + std::string(Cities.Name(city)));
    const std::vector<PlaceZoneLine>& lines = zoneCache_->PlaceLines(Historic, header);
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size())
        throw FatalError("GetLocalDate", std::string(Cities.Name(city)) + " has no zone line " +
                                             std::to_string(line + 1));
    LocalDateQuery q;
    q.City = city;
    q.Time = utc;
    ZoneEvaluator zone(*this, *zoneCache_, q);
    zone.ExtractTZ(lines[static_cast<std::size_t>(line)]);
    if (zone.LineUntilUtc == kEndOfTime) return std::nullopt;
    return zone.LineUntilUtc;
}

}  // namespace chronivo
