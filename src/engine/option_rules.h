#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/entries.h"
#include "engine/time_format.h"

namespace chronivo {

// The rules of the options dialog that hold without a window.

// The hour-format button a format text selects: "AM/PM", else "am/pm", else "a/p" (each found
// exactly, case-sensitive), else "24 hour".
std::string HourFormatOf(std::string_view format);

// A click on an hour-format button ("AM/PM", "am/pm", "a/p" or "24 hour"): the current marker
// comes out of `format`, the chosen one goes in and becomes LastAMPMtype with the 12-hour clock
// on; "24 hour" only turns the 12-hour clock off. Returns the new format text.
std::string ChooseHourFormat(std::string_view format, std::string_view button,
                             TimeFormats& formats);

// What is wrong with a year box's text as the user types it: empty when it is empty or a year
// from 1 to 3000, else the message ("From Year has to be numeric", "To Year must be between 1
// and 3000", ...). `which` is "From" or "To".
std::string YearProblem(std::string_view text, std::string_view which);

// A year box's text as Save takes it into `setting`: an empty box clears it, a valid year
// replaces it, anything else leaves it.
void SaveYear(std::string_view text, std::string& setting);

// The message for each checked entry beyond the ninth, which stays unselected.
extern const char* const kTooManyEntriesMessage;

// Save's selection of entries: entries 1..11 in order, `checked[e]` telling whether entry e's box
// is ticked; the first nine ticked are selected, and entry 1 alone when none is. Returns how
// many ticked entries were left out (one message each) and sets `rowCount`.
int SelectCheckedEntries(EntryArray& entries, const std::array<bool, kEntryCount + 1>& checked,
                         int& rowCount);

}  // namespace chronivo
