#pragma once

// The rule walk: what a zone line's rules give around one year, as the time engine keeps it.

#include <string>

#include "data/historic_table.h"
#include "engine/world.h"
#include "engine/zone_cache.h"

namespace chronivo {

// A number below 100 as two digits ("07").
std::string TwoDigitNumber(int n);

// The last year an open-ended rule line runs to: the year after the current one, or the
// report period's end when that lies later.
int OpenEndYearNow(const World& world);

// The rule walk of one zone line for one reference year: the transitions around that year with
// the rule texts and DST start and end in force. Builds a RuleYear once; lookups reuse it.
class RuleWalk {
public:
    RuleWalk(const World& world, ZoneCache& cache, const ZoneLineValues& zone, int referenceYear,
             int targetYear)
        : world_(world),
          cache_(cache),
          table_(world.Historic),
          zone_(zone),
          Y(referenceYear),
          targetYear_(targetYear) {}

    RuleWalkResult Run();

private:
    int OpenEndYear();
    // The walk of one rule line, and of one year of it; false ends the walk (of the lines, or of
    // the line's years).
    bool TakeRuleLine(int i);
    bool TakeYear(int j, const RuleLineValues& rule, bool hasFrom, bool hasTo);
    // The UTC instant of a change the rule dates `date` (with the DST in force before it); a
    // date the rule writes in UTC is moved onto the place's clock.
    SerialDate ChangeInstant(SerialDate& date, bool utc) const;
    // The rule texts and DST dates the walk leaves, with rules written in UTC shown on the
    // place's own clock, and the DST on the list summed up.
    void Finish(RuleWalkResult& out);
    int LastYear() const { return out_->Transitions.back().Time.Year(); }
    bool PassesWholeLine(int i, const RuleLineValues& rule, int toYear, double r,
                         bool listEmpty) const;
    std::string InstantText(SerialDate t) {
        out_->MonthNames.emplace_back(
            t.Month(), world_.Names.ShortMonthNames[static_cast<std::size_t>(t.Month())]);
        return TwoDigitNumber(t.Day()) + out_->MonthNames.back().second + "@" +
               std::to_string(t.Hour());
    }
    std::string FirstAfterText(SerialDate t) {
        return "First" + WeekdayAbbrev(t.Weekday()) + "After" + InstantText(t);
    }

    const World& world_;
    ZoneCache& cache_;
    const HistoricTable& table_;
    const ZoneLineValues& zone_;
    const int Y;
    const int targetYear_;
    RuleWalkResult* out_ = nullptr;

    // What the walk carries from rule line to rule line and from year to year.
    double r_ = 0;  // the DST in force after the last transition taken
    double a_ = 0;  // the DST amount of the rule line walked last
    std::string_view startRule_, endRule_;
    SerialDate dstStart_, dstEnd_;
    SerialDate ownStart_, ownEnd_;  // the last start and end as the rule dates them
    int fromYear_ = 0, toYear_ = 0;
    bool startFirst_ = false;
    bool utcFrom_ = false, utcTo_ = false;
};

}  // namespace chronivo
