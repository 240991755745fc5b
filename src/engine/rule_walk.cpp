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
    dstStart_ = dstEnd_ = world_.StartupDate;
    for (int i = zone_.FirstRuleLine; i <= table_.HistoricLineCount(); ++i)
        if (!TakeRuleLine(i)) break;
    Finish(out);
    out_ = nullptr;
    return out;
}

bool RuleWalk::TakeRuleLine(int i) {
    auto& list = out_->Transitions;
    const HistoricLine& line = table_.Line(i);
    const RuleLineValues& rule = line.Rule;
    // A marked line whose years are past starts and ends its DST within each year.
    if (line.skippableRuleLine && rule.Expires && rule.LastYear < targetYear_) return true;
    if (!line.StartsWithDigit) return false;
    switch (rule.Form) {
        case RuleLineValues::Years::kOne:
        case RuleLineValues::Years::kRange:
            fromYear_ = rule.FromYear;
            toYear_ = rule.ToYear;
            break;
        case RuleLineValues::Years::kOpenEnded:
            fromYear_ = rule.FromYear;
            toYear_ = OpenEndYear();
            break;
        case RuleLineValues::Years::kUnchanged:
            break;
    }
    if (zone_.UntilYear < fromYear_ || (Y < fromYear_ && r_ == 0)) {
        if (list.size() >= 2) {
            startRule_ = list[list.size() - 2].Rule;
            endRule_ = list.back().Rule;
        }
        return false;
    }
    if (line.RuleError) throw *line.RuleError;
    a_ = rule.Amount;
    utcFrom_ = rule.FromUtc;
    utcTo_ = rule.ToUtc;
    startRule_ = rule.From;
    endRule_ = rule.To;
    const bool hasFrom = rule.From != "@", hasTo = rule.To != "@";
    if (PassesWholeLine(i, rule, toYear_, r_, list.empty())) return true;

    // A year at least two before the asked one, walked with no DST running over into it and
    // nothing on the list, starts and ends its DST and leaves the list empty again: only the
    // last of such years is walked, for the dates it leaves behind. This keeps the cost of a
    // walk from growing with the distance to the rule line's first year.
    int firstYear = fromYear_;
    if (hasFrom && hasTo && r_ == 0 && list.empty() && NamesADayEveryYear(rule.FromSpec) &&
        NamesADayEveryYear(rule.ToSpec))
        firstYear = std::max(fromYear_, std::min(toYear_, Y - 2));
    for (int j = firstYear; j <= toYear_; ++j)
        if (!TakeYear(j, rule, hasFrom, hasTo)) break;

    if (list.size() > 98 || i == table_.HistoricLineCount()) return false;
    if (!(!list.empty() && Y < LastYear() && r_ == 0)) return true;
    if (list.size() >= 4 && list[2].Time.Year() == targetYear_) {
        startRule_ = list[2].Rule;
        endRule_ = list[1].Rule;
        dstStart_ = list[2].Time.AddHours(zone_.StdOffset);
        dstEnd_ = list[1].Time.AddHours(zone_.StdOffset + list[0].Dst);
    }
    return false;
}

bool RuleWalk::TakeYear(int j, const RuleLineValues& rule, bool hasFrom, bool hasTo) {
    auto& list = out_->Transitions;
    if (Y < j && r_ == 0) return false;
    if (hasFrom && hasTo) {
        cache_.SpecificDate(dstStart_, j, rule.FromSpec);
        cache_.SpecificDate(dstEnd_, j, rule.ToSpec);
        startFirst_ = IsBefore(dstStart_, dstEnd_);
    }
    // With both rules the dates were just taken above, and each is read once below before it
    // is shifted to the place's clock, so they are not taken again.
    for (int pass = 0; pass < 2; ++pass) {
        if (hasFrom && startFirst_) {
            if (!hasTo) cache_.SpecificDate(dstStart_, j, rule.FromSpec);
            ownStart_ = dstStart_;
            list.push_back({ChangeInstant(dstStart_, utcFrom_), a_, rule.From});
            r_ += a_;
        }
        if (hasTo && !startFirst_) {
            if (!hasFrom) cache_.SpecificDate(dstEnd_, j, rule.ToSpec);
            ownEnd_ = dstEnd_;
            list.push_back({ChangeInstant(dstEnd_, utcTo_), -a_, rule.To});
            r_ -= a_;
        }
        startFirst_ = !startFirst_;
    }

    // Keep the list to the years around the asked one.
    if (hasFrom && hasTo && IsBefore(dstEnd_, dstStart_)) {
        if (!list.empty() && Y < LastYear() && r_ == list.back().Dst) {
            list.pop_back();
            r_ = 0;
            return false;
        }
        if (list.size() == 3 && list[0].Dst + list[1].Dst == 0 && list[0].Time.Year() < Y &&
            list[1].Time.Year() < Y) {
            list[0] = list[2];
            list.resize(1);
        }
        if (!list.empty() && Y < LastYear() && r_ == 0) return false;
    }
    for (int t = 0; t < 2; ++t) {
        if (!list.empty() && Y < LastYear() && r_ == list.back().Dst)
            list.pop_back();
        else
            break;
    }
    if (!list.empty() && Y > LastYear() && r_ == 0) {
        list.clear();
    } else if (!list.empty() && Y < LastYear() && r_ == 0) {
        return false;
    }
    return true;
}

SerialDate RuleWalk::ChangeInstant(SerialDate& date, bool utc) const {
    if (!utc) return date.AddHours(-zone_.StdOffset).AddHours(-r_);
    const SerialDate instant = date;
    date = date.AddHours(zone_.StdOffset).AddHours(r_);
    return instant;
}

void RuleWalk::Finish(RuleWalkResult& out) {
    auto& list = out.Transitions;
    // Rules written in UTC are shown on the place's own clock.
    if (utcFrom_) {
        if (dstStart_.DateOnly() < ownStart_.DateOnly())
            out.ComposedStart = FirstAfterText(dstStart_);
        else
            out.ComposedStart = std::string(startRule_.substr(0, startRule_.find('@') + 1)) +
                                std::to_string(dstStart_.Hour());
        startRule_ = out.ComposedStart;
        out.StartComposed = true;
    }
    if (utcTo_) {
        if (dstEnd_.DateOnly() < ownEnd_.DateOnly())
            out.ComposedEnd = FirstAfterText(dstEnd_);
        else
            out.ComposedEnd = std::string(endRule_.substr(0, endRule_.find('@') + 1)) +
                              std::to_string(dstEnd_.Hour());
        endRule_ = out.ComposedEnd;
        out.EndComposed = true;
    }
    if (list.size() == 2 && dstStart_.Year() > list[0].Time.Year()) {
        dstStart_ = list[0].Time.AddHours(zone_.StdOffset);
        out.ComposedStart = FirstAfterText(dstStart_);
        startRule_ = out.ComposedStart;
        out.StartComposed = true;
    }
    if (list.empty()) {
        startRule_ = endRule_ = {};
        out.StartComposed = out.EndComposed = false;
        dstStart_ = dstEnd_ = world_.StartupDate;
    }
    for (std::size_t k = 1; k < list.size(); ++k) list[k].Dst += list[k - 1].Dst;
    out.StartRule = startRule_;
    out.EndRule = endRule_;
    out.DstStart = dstStart_;
    out.DstEnd = dstEnd_;
    out.Amount = a_;
}

}  // namespace chronivo
