#include "map/map_steps.h"

#include <cmath>
#include <cstdio>

namespace chronivo {

namespace {

// The colour of each step, in the order of kMapOffsetSteps.
constexpr std::array<MapColor, 39> kStepColors = {{
    {0, 255, 0},     {255, 0, 255},   {0, 255, 255},   {192, 192, 192}, {255, 128, 0},
    {192, 220, 192}, {128, 128, 128}, {255, 255, 128}, {64, 128, 128},  {255, 255, 0},
    {255, 128, 0},   {167, 151, 107}, {128, 64, 64},   {128, 128, 0},   {192, 220, 192},
    {0, 255, 0},     {255, 0, 255},   {0, 255, 255},   {192, 192, 192}, {255, 128, 0},
    {192, 220, 192}, {128, 128, 128}, {255, 255, 128}, {255, 128, 0},   {167, 151, 107},
    {128, 64, 64},   {128, 128, 0},   {192, 220, 192}, {255, 255, 128}, {0, 255, 0},
    {255, 0, 255},   {0, 255, 255},   {192, 192, 192}, {255, 128, 0},   {192, 220, 192},
    {128, 128, 128}, {255, 255, 128}, {64, 128, 128},  {255, 255, 0},
}};

}  // namespace

double NearestStep(double hours) {
    double candidate = 0;
    for (const double step : kMapOffsetSteps)
        if (std::fabs(step - hours) < std::fabs(candidate - hours)) candidate = step;
    return candidate;
}

std::string StepText(double step) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", step);
    return step >= 0 ? std::string("+") + buf : std::string(buf);
}

std::optional<MapColor> StepColor(std::string_view stepText) {
    for (std::size_t i = 0; i < kMapOffsetSteps.size(); ++i)
        if (StepText(kMapOffsetSteps[i]) == stepText) return kStepColors[i];
    return std::nullopt;
}

}  // namespace chronivo
