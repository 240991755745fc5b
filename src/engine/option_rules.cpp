/*
 * Holds the options dialog's rules apart from any window: picking the hour-format marker, checking
 * and saving the year boxes, and choosing which entries Save selects. The format functions read
 * and write the shared TimeFormats, whose LastAMPMtype tells ChooseHourFormat which marker to
 * strip before inserting the new one. The year functions share one numeric check, so a box Save
 * would refuse is one YearProblem reports.
 */
#include "engine/option_rules.h"

#include <cstdlib>
#include <string>

#include "base/text_file.h"

namespace chronivo {
namespace {

// Searched in this order, so a format holding both "AM/PM" and "a/p" reports "AM/PM".
constexpr const char* kMarkers[] = {"AM/PM", "am/pm", "a/p"};

// The number a text starts with, 0 when none; whether the whole text is that number.
double LeadingNumber(std::string_view text, bool& whole) {
    const std::string t(TrimBlanksAndTabs(text));
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    // An empty or blank text is never whole; "12ab" gives 12 with whole false.
    whole = !t.empty() && end == t.c_str() + t.size();
    return end == t.c_str() ? 0 : value;
}

}  // namespace

std::string HourFormatOf(std::string_view format) {
    for (const char* marker : kMarkers)
        if (format.find(marker) != std::string_view::npos) return marker;
    return "24 hour";
}

std::string ChooseHourFormat(std::string_view format, std::string_view button,
                             TimeFormats& formats) {
    // The previous marker is stripped before either branch, so choosing "24 hour" also removes it.
    std::string text = RemoveAmPm(format, formats.LastAMPMtype);
    if (button == "24 hour") {
        formats.UseAMPM = false;
        return text;
    }
    formats.LastAMPMtype = std::string(button);
    const std::string inserted = InsertAmPm(text, button);
    // An empty result from InsertAmPm keeps the stripped text rather than blanking the format.
    if (!inserted.empty()) text = inserted;
    formats.UseAMPM = true;
    return text;
}

std::string YearProblem(std::string_view text, std::string_view which) {
    if (text.empty()) return {};
    bool whole = false;
    const double year = LeadingNumber(text, whole);
    const std::string name = std::string(which) + " Year";
    if (!whole) return name + " has to be numeric";
    // strtod also reads forms such as "1e3", which passes as 1000.
    if (year < 1 || year > 3000) return name + " must be between 1 and 3000";
    return {};
}

void SaveYear(std::string_view text, std::string& setting) {
    if (text.empty())
        setting.clear();
    else if (YearProblem(text, "From").empty())
        setting = std::string(text);
}

const char* const kTooManyEntriesMessage =
    "There were more than 9 selected entries, unselecting the last. If you need more than 9 "
    "entries, consider to use Time Calculator with default time (current) and all distinct "
    "cities of the world, it will give you the time for hundreds of cities. If you want to "
    "define a long list of your own choice of people/places/cities you can do that with Manage "
    "Favorites, and then print a report of current time for all of them.";

int SelectCheckedEntries(EntryArray& entries, const std::array<bool, kEntryCount + 1>& checked,
                         int& rowCount) {
    constexpr int kMaxRows = 9;
    rowCount = 0;
    int leftOut = 0;
    for (int e = 1; e <= kEntryCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const bool take = checked[i] && rowCount < kMaxRows;
        entries[i].EntrySelected = take;
        if (take) ++rowCount;
        // With eleven ticked, entries 10 and 11 are cleared and 2 is returned.
        if (checked[i] && !take) ++leftOut;
    }
    // Nothing ticked still leaves one row, the own place.
    if (rowCount == 0) {
        entries[kOwnEntry].EntrySelected = true;
        rowCount = 1;
    }
    return leftOut;
}

}  // namespace chronivo
