// The time-format language: a pattern parsed and rendered as the clocks render it, with the
// 12-hour marker switched on and off as the main window does.

#include "base/fatal_error.h"
#include "engine/time_format.h"
#include "fuzz_support.h"

using namespace chronivo;

// Any pattern counts as a finding only if the program crashes, hangs or quotes the whole pattern
// in its message; a pattern that fails to parse ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string pattern(fuzz::Bytes(data, size));
    TimeFormats formats;
    // The marker type is found from the raw pattern before the pattern is parsed.
    formats.DetectAmPmType(pattern);
    try {
        formats.ParseTimeFormat(pattern, 1);
    } catch (const FatalError& e) {
        // A message over 1000 characters counts as a finding.
        if (e.description().size() > 1000) fuzz::Broken("the message quotes the whole pattern");
        return 0;
    }
    // The same parsed format is rendered once without and once with the 12-hour marker.
    for (bool ampm : {false, true}) {
        formats.UseAMPM = ampm;
        for (const SerialDate t :
             {SerialDate::Compose(1800, 1, 1), SerialDate::Compose(2026, 12, 31, 23, 59, 59),
              SerialDate::Compose(2024, 2, 29, 12, 0, 0)})
            (void)formats.DisplayTime(t, -9.5, 1, 1, std::string_view("Denmark, Copenhagen"));
        (void)formats.DisplayTime(SerialDate::Compose(2000, 6, 1), 5.75, 0, 1, std::nullopt);
    }
    // For each marker, one that is present is removed and one that is absent is inserted, and the
    // changed pattern is parsed again, where a failure is allowed.
    for (const char* marker : {"AM/PM", "am/pm", "a/p"}) {
        const bool has = HasFormatToken(pattern, marker);
        const std::string changed = has ? RemoveAmPm(pattern, marker) : InsertAmPm(pattern, marker);
        try {
            formats.ParseTimeFormat(changed, 2);
        } catch (const FatalError&) {
        }
    }
    return 0;
}
