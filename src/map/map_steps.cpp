/*
 * Rounds offsets to the fixed steps of kMapOffsetSteps and gives their texts, colours and legend
 * labels. Step texts are the keys: a region's TZ field is matched against StepText of each step.
 * kStepColors is indexed in parallel with kMapOffsetSteps, so both tables must keep the same order
 * and length.
 */
#include "map/map_steps.h"

#include <algorithm>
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

// The scan starts at 0 and replaces the candidate only on a strictly smaller gap, so ties stay
// with the earlier value; for example, 10.25 ties 10 and 10.5 and gives 10, and 0.5 stays at 0.
double NearestStep(double hours) {
    double candidate = 0;
    for (const double step : kMapOffsetSteps)
        if (std::fabs(step - hours) < std::fabs(candidate - hours)) candidate = step;
    return candidate;
}

std::string StepText(double step) {
    char buf[32];
    // %g drops trailing zeros: 5 gives "5", so the text is "+5", and 5.75 gives "+5.75"; negative
    // steps carry the minus from %g.
    std::snprintf(buf, sizeof buf, "%g", step);
    return step >= 0 ? std::string("+") + buf : std::string(buf);
}

std::vector<LegendEntry> MapLegend(const std::vector<std::string>& stepTexts) {
    std::vector<LegendEntry> legend;
    // Walks the step table rather than stepTexts, so the legend follows table order and lists each
    // step once, however often its text repeats.
    for (std::size_t i = 0; i < kMapOffsetSteps.size(); ++i) {
        const double step = kMapOffsetSteps[i];
        const std::string text = StepText(step);
        if (std::find(stepTexts.begin(), stepTexts.end(), text) == stepTexts.end()) continue;
        // Minutes of the absolute offset: 5.75 gives 345, shown as "UTC+5:45"; -3.5 gives 210,
        // shown as "UTC-3:30"; 0 gives plain "UTC".
        const long minutes = std::lround(std::fabs(step) * 60);
        char label[32];
        if (minutes == 0)
            std::snprintf(label, sizeof label, "UTC");
        else if (minutes % 60 == 0)
            std::snprintf(label, sizeof label, "UTC%c%ld", step < 0 ? '-' : '+', minutes / 60);
        else
            std::snprintf(label, sizeof label, "UTC%c%ld:%02ld", step < 0 ? '-' : '+', minutes / 60,
                          minutes % 60);
        legend.push_back({text, label, kStepColors[i]});
    }
    return legend;
}

std::optional<MapColor> StepColor(std::string_view stepText) {
    for (std::size_t i = 0; i < kMapOffsetSteps.size(); ++i)
        if (StepText(kMapOffsetSteps[i]) == stepText) return kStepColors[i];
    return std::nullopt;
}

}  // namespace chronivo
