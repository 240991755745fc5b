/*
 * Gives reports a PlaceClock for one place, either at a UTC instant or at one of its local times.
 * Both public functions build a LocalDateQuery and pass it to Ask. Ask turns World's answer into a
 * PlaceClock whose text fields are std::string objects built from the answer's fields, so the
 * report keeps its own copies.
 */
#include "reports/place_clock.h"

#include "engine/world.h"

namespace chronivo {
namespace {

PlaceClock Ask(World& world, const LocalDateQuery& query, bool withTransitions) {
    const LocalDate d = world.GetLocalDate(query);
    PlaceClock clock{d.LocalTime,
                     d.UtcTime,
                     d.StdOffset,
                     d.DstAmount,
                     std::string(d.StartRule),
                     std::string(d.EndRule),
                     d.DstStart,
                     d.DstEnd,
                     std::string(d.ZoneLongName),
                     std::string(d.OffsetText),
                     {},
                     d.Reading};
    // Transitions are copied only on request; ClockChanges and the planner ask without them, once
    // per probe or per hour.
    if (withTransitions)
        for (const Transition& t : d.Transitions) clock.Transitions.push_back({t.Time, t.Dst});
    return clock;
}

}  // namespace

PlaceClock ClockAtUtc(World& world, int city, SerialDate utc, bool withTransitions) {
    return Ask(world, {city, utc, false, false, false}, withTransitions);
}

PlaceClock ClockAtLocal(World& world, int city, SerialDate local, bool repeatedHourIsDst,
                        bool withTransitions) {
    return Ask(world, {city, local, true, false, repeatedHourIsDst}, withTransitions);
}

}  // namespace chronivo
