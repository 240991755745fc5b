/*
 * Compares the clocks of two loaded sets of tables over a span of years. A Timeline holds a
 * place's state before the span and each change in it, and Timelines builds one per zone.
 * CompareTables pairs places by name and walks the merged change instants of each pair to find the
 * stretches where they disagree. It also adds the places that only one set lists.
 */
#include "reports/table_changes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/offset_text.h"
#include "data/historic_table.h"
#include "engine/world.h"
#include "reports/clock_changes.h"

namespace chronivo {
namespace {

// A year at or after this one in a table stands for a rule without end.
constexpr int kOpenEndYear = 2999;

// A place's clock from the start of the years compared: the state there, then each change.
struct Timeline {
    ClockState Start;
    std::vector<std::pair<std::int64_t, ClockState>> Changes;

    // Relies on Changes being in time order. It keeps the last change at or before t, so at the
    // exact instant of a change the new state already holds.
    ClockState At(std::int64_t t) const {
        ClockState s = Start;
        for (const auto& [instant, state] : Changes) {
            if (instant > t) break;
            s = state;
        }
        return s;
    }
};

ClockState StateOf(const PlaceClock& d) {
    return {d.StdOffset, d.DstAmount};
}

// The timelines of the places of one set of tables, one per zone (places of one historic
// entry share it).
class Timelines {
public:
    Timelines(World& world, SerialDate from, SerialDate to) : world_(world), from_(from), to_(to) {}

    // Keyed by zone link rather than city, so cities that share a zone reuse one timeline.
    // References into the std::map stay valid as more zones are added.
    const Timeline& Of(int city) {
        const int zone = world_.Cities.CityZoneLink(city);
        const auto found = byZone_.find(zone);
        if (found != byZone_.end()) return found->second;
        Timeline t;
        t.Start = StateOf(ClockAtUtc(world_, city, from_.AddSeconds(-1)));
        for (const ClockChange& c : ClockChanges(world_, city, from_, to_))
            t.Changes.emplace_back(c.Time.Seconds(), StateOf(c.At));
        return byZone_.emplace(zone, std::move(t)).first->second;
    }
    ClockState StartOf(int city) { return Of(city).Start; }

private:
    World& world_;
    SerialDate from_, to_;
    std::map<int, Timeline> byZone_;
};

std::string StateText(const ClockState& s) {
    if (s.DstAmount == 0) return "UTC" + FormatUtcOffset(s.StdOffset);
    return "UTC" + FormatUtcOffset(s.StdOffset + s.DstAmount) + " (UTC" +
           FormatUtcOffset(s.StdOffset) + " with DST " + FormatUtcOffset(s.DstAmount) + ")";
}

// What one table's clock does at the instant.
std::string StepText(const ClockState& before, const ClockState& at) {
    if (before == at) return "stays " + StateText(at);
    return StateText(before) + " -> " + StateText(at);
}

// Each stretch of [from, to) over which the two timelines disagree.
void AddDifferences(const std::string& name, const Timeline& old, const Timeline& now,
                    SerialDate from, std::vector<PlaceChange>& out) {
    // Neither clock changes between two consecutive instants of this merged list, so checking only
    // these instants finds every stretch. `from` is included so that a difference already present
    // at the start opens a stretch there.
    std::vector<std::int64_t> instants{from.Seconds()};
    for (const auto& c : old.Changes) instants.push_back(c.first);
    for (const auto& c : now.Changes) instants.push_back(c.first);
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    bool differs = false;
    for (const std::int64_t t : instants) {
        const bool differsNow = !(old.At(t) == now.At(t));
        // A stretch opens at the first differing instant and closes at the next instant where both
        // agree. If they never agree again, Ends stays empty.
        if (differsNow && !differs) {
            PlaceChange c;
            c.Name = name;
            c.Begins = SerialDate::FromSeconds(t);
            // The states at t - 1 let StepText tell whether each clock moved at that instant or
            // merely stayed.
            c.OldBefore = old.At(t - 1);
            c.OldAt = old.At(t);
            c.NewBefore = now.At(t - 1);
            c.NewAt = now.At(t);
            out.push_back(c);
        } else if (!differsNow && differs) {
            out.back().Ends = SerialDate::FromSeconds(t);
        }
        differs = differsNow;
    }
}

}  // namespace

std::vector<PlaceChange> CompareTables(World& before, World& after, int fromYear, int toYear) {
    const SerialDate from = SerialDate::Compose(fromYear, 1, 1);
    const SerialDate to = SerialDate::Compose(toYear + 1, 1, 1);
    Timelines old(before, from, to), now(after, from, to);
    std::map<std::string, std::vector<PlaceChange>> byName;
    // Only cities with a positive zone link take part. Other cities are neither compared nor
    // listed as new or gone.
    const auto hasZone = [](const World& w, int i) { return w.Cities.CityZoneLink(i) > 0; };
    for (int i = 1; i <= after.Cities.CityCount(); ++i) {
        if (!hasZone(after, i)) continue;
        const std::string name(after.Cities.Name(i));
        const int was = before.Cities.GetCountryBinary(name);
        std::vector<PlaceChange>& list = byName[name];
        // If the new table holds a name twice, the later city's result replaces the earlier one.
        list.clear();
        // A name that the old table does not find, or finds without a zone, makes the place New
        // with the new tables' state at the start.
        if (was == 0 || !hasZone(before, was)) {
            PlaceChange c;
            c.Name = name;
            c.What = PlaceChange::Kind::New;
            c.Begins = from;
            c.NewAt = now.StartOf(i);
            list.push_back(c);
            continue;
        }
        AddDifferences(name, old.Of(was), now.Of(i), from, list);
    }
    for (int i = 1; i <= before.Cities.CityCount(); ++i) {
        const std::string name(before.Cities.Name(i));
        // A place is Gone only when the new table lacks its name altogether.
        if (!hasZone(before, i) || after.Cities.GetCountryBinary(name) != 0) continue;
        PlaceChange c;
        c.Name = name;
        c.What = PlaceChange::Kind::Gone;
        c.Begins = from;
        c.OldAt = old.StartOf(i);
        byName[name] = {c};
    }
    std::vector<PlaceChange> list;
    // The map orders the output by name. Within a name, the stretches keep their time order.
    for (auto& [name, changes] : byName)
        for (PlaceChange& c : changes) list.push_back(std::move(c));
    return list;
}

std::string ChangeLine(const PlaceChange& c) {
    switch (c.What) {
        case PlaceChange::Kind::New:
            return c.Name + ": new place, " + StateText(c.NewAt);
        case PlaceChange::Kind::Gone:
            return c.Name + ": no longer listed (was " + StateText(c.OldAt) + ")";
        case PlaceChange::Kind::Differs:
            break;
    }
    std::string line = c.Name + ": from " + c.Begins.ToIsoText() +
                       " UTC, old tables: " + StepText(c.OldBefore, c.OldAt) +
                       "; new tables: " + StepText(c.NewBefore, c.NewAt);
    if (c.Ends) line += "; until " + c.Ends->ToIsoText() + " UTC";
    return line;
}

int TablesLastYear(const HistoricTable& table) {
    int last = 0;
    const auto take = [&](int year) {
        // Years at or past kOpenEndYear are ignored, so a rule running to 2999 never counts. The
        // function returns 0 when no year qualifies.
        if (year < kOpenEndYear) last = std::max(last, year);
    };
    for (int k = 1; k <= table.HistoricLineCount(); ++k) {
        const HistoricLine& line = table.Line(k);
        if (!line.IsDataLine) continue;
        // A colon in the first field marks a zone line. Any other data line is read as a rule
        // line.
        if (line.fields[0].find(':') != std::string::npos) {
            // A zone line: the year of its end.
            if (!line.Unreadable && !line.Zone.UntilMax) take(line.Zone.UntilWallClock.Year());
            continue;
        }
        // A rule line: its first year and, for a range, its last ("YYYY-max" names none).
        const RuleLineValues& rule = line.Rule;
        if (rule.Form == RuleLineValues::Years::kUnchanged) continue;
        take(rule.FromYear);
        if (rule.Form == RuleLineValues::Years::kRange) take(rule.ToYear);
    }
    return last;
}

}  // namespace chronivo
