#include "engine/rule_walk.h"

#include <algorithm>

#include "base/date_rules.h"

namespace chronivo {
namespace {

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

}  // namespace

std::string TwoDigitNumber(int n) {
    const char digits[] = {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
    return std::string(digits, 2);
}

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
                cache_.SpecificDate(dstStart, j, rule.FromSpec);
                cache_.SpecificDate(dstEnd, j, rule.ToSpec);
                startFirst = IsBefore(dstStart, dstEnd);
            }
            // With both rules the dates were just taken above, and each is read once below
            // before it is shifted to the place's clock, so they are not taken again.
            for (int pass = 0; pass < 2; ++pass) {
                if (hasFrom && startFirst) {
                    if (!hasTo) cache_.SpecificDate(dstStart, j, rule.FromSpec);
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
                    if (!hasFrom) cache_.SpecificDate(dstEnd, j, rule.ToSpec);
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

}  // namespace chronivo
