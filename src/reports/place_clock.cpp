#include "reports/place_clock.h"

#include "engine/world.h"

namespace chronivo {
namespace {

PlaceClock Ask(World& world, const LocalDateQuery& query, bool withTransitions) {
    PlaceClock clock;
    clock.Date = world.GetLocalDate(query);
    if (withTransitions) clock.Transitions = world.Engine.Transitions;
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
