#include "engine/zone_evaluator.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/rule_walk.h"

namespace chronivo {
namespace {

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

}  // namespace

// The first second of a year.
std::int64_t YearStartSeconds(int year) {
    using namespace serial_date_detail;
    if (year >= kFirstTabledYear && year < kFirstTabledYear + kTabledYears)
        return kYearStartSeconds[year - kFirstTabledYear];
    return SerialDate::Compose(year, 1, 1).Seconds();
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
    RuleYear& entry = cache_.Slot(line.RuleLine, referenceYear, targetYear);
    // Most walks took neither an open-ended year nor a month name, and need no check.
    if (entry.Built && ((entry.OpenEndYear == 0 && entry.MonthNameCount == 0) ||
                        StillCurrent(world_, entry, cache_.LineAt(line.RuleLine))))
        return entry;
    // A walk that fails throws here and leaves nothing behind.
    cache_.Store(line.RuleLine, entry,
                 RuleWalk(world_, cache_, line.Values, referenceYear, targetYear).Run());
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
        return TwoDigitNumber(t.Day()) + entry->MonthNames.back().second + "@" +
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
        Transitions = std::span<const Transition>(cache_.LineAt(line.RuleLine).Transitions)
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
    // Every amount the list can put in force. Trying one twice changes nothing but costs a walk
    // of the list, and a long list holds the same few amounts over and over, so the amounts
    // tried are remembered (the first few; any beyond them are simply tried again).
    std::array<double, 8> tried{};
    std::size_t triedCount = 0;
    const auto tryOnce = [&](double d) {
        for (std::size_t k = 0; k < triedCount; ++k)
            if (tried[k] == d) return;
        if (triedCount < tried.size()) tried[triedCount++] = d;
        tryAmount(d);
    };
    tryOnce(0);
    if (zone.FixedDst != 0) tryOnce(zone.FixedDst);
    for (const Transition& t : zone.Transitions)
        if (t.Dst != 0 && t.Dst != zone.FixedDst) tryOnce(t.Dst);
    if (!found) return DstAt(zone.Transitions, zone.FixedDst, standard);
    return repeatedIsDst ? largest : smallest;
}

}  // namespace chronivo
