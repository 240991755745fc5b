// Rule texts ("LastSunOct@3:00") and the offset, year and until fields of Historic.txt: every
// reader of them, and the rule read once against the rule read each time.

#include <optional>

#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "data/historic_table.h"
#include "fuzz_support.h"

using namespace chronivo;

namespace {

// The date a rule names in `year` from a preset, or the failure's message.
struct Outcome {
    std::optional<SerialDate> date;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

template <typename Rule>
Outcome Evaluate(const Rule& rule, int year) {
    Outcome o;
    SerialDate date = SerialDate::Compose(1999, 7, 7);
    try {
        GetSpecificDate(date, year, rule);
        o.date = date;
    } catch (const FatalError& e) {
        o.error = e.what();
    }
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    const RuleSpec spec = ParseRule(text);
    for (int year : {1800, 1970, 2000, 2024, 2038, 2999}) {
        if (!(Evaluate(spec, year) == Evaluate(std::string_view(text), year)))
            fuzz::Broken("a rule read once differs from the rule read each time");
    }
    try {
        int h = 0, m = 0, s = 0;
        ExtractHourMinSec(text, h, m, s);
        (void)HoursOf(text);
    } catch (const FatalError&) {
    }
    (void)WeekdayNumber(text);
    (void)MonthNumber(text);

    using namespace historic_checks;
    (void)CheckGmtOffset(text);
    std::vector<std::string> errors;
    int lastYear = 1900;
    (void)CheckYear(text, lastYear, errors);
    (void)CheckYearRange(text, lastYear, errors);
    (void)ReadUntilField(text);
    SerialDate previous = SerialDate::Compose(1900, 1, 1);
    (void)CheckUntilDate(text, previous, errors);
    try {
        // A time component out of range ends the program with its message, as everywhere.
        const std::string special = ConvertSpecialRule(text);
        SerialDate date = SerialDate::Compose(2000, 1, 1);
        GetSpecificDate(date, 2000, special);
    } catch (const FatalError&) {
    }
    for (const std::string& e : errors)
        if (e.size() > 1000) fuzz::Broken("an error line quotes too much");
    return 0;
}
