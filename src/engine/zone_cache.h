#pragma once

// What the time engine compiles from the historic table: per zone line and year, the transition
// list and rule texts that its rules give, built once by the rule walk and then only looked up.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal_error.h"
#include "base/serial_date.h"
#include "data/historic_table.h"
#include "engine/local_time.h"

namespace chronivo {

// The rule walk of one zone line for one reference year (the year of the asked instant on the
// place's standard clock) and one year of the asked instant as given.
struct RuleYear {
    // With the DST amount in force after each change; rule texts are views into the table or
    // into the texts below.
    std::vector<Transition> Transitions;
    std::string_view StartRule, EndRule;
    SerialDate DstStart, DstEnd;
    double Amount = 0;  // the DST amount of the last rule line taken

    // Texts composed for display: a UTC rule on the place's clock.
    std::string ComposedStart, ComposedEnd;

    // What the answer depends on beyond the tables, checked before each use:
    // the last year that an open-ended rule line ran to, when one was met (0 when none) ...
    int OpenEndYear = 0;
    // ... and the month names that composed texts took.
    std::vector<std::pair<int, std::string>> MonthNames;
};

// A zone line of fixed DST, which starts where the line before it ended.
struct FixedDstLine {
    SerialDate Start, Until;
    std::array<Transition, 2> Transitions;
    std::string StartRule, EndRule;
    std::vector<std::pair<int, std::string>> MonthNames;
};

// One zone line of a place, with what the walk over a place's lines reads on every question,
// kept together so that the walk does not visit the table.
struct PlaceZoneLine {
    int Line = 0;  // index in the historic table
    const ZoneLineValues* Values = nullptr;
    const FatalError* Error = nullptr;  // the line's values cannot be read
    bool NextHasFixedDst = false;
    const FatalError* NextError = nullptr;
    std::int64_t UntilWallClock = 0, UntilUtc = 0;  // seconds
    bool UntilMax = true;
    std::int64_t StdSeconds = 0;
    std::string_view StandardName, DaylightName;
};

// A place's offset text ("Denmark, Copenhagen (GMT+1) ®") for one offset.
struct OffsetTextEntry {
    double StdOffset = 0;
    bool Marker = false;
    char DecimalSeparator = '.';
    std::string Text;
};

class ZoneCache {
public:
    struct Line {
        int FirstYear = 0;
        // Per reference year from FirstYear: slots for the asked year one before, equal, after.
        std::vector<std::array<std::unique_ptr<RuleYear>, 3>> Years;
        std::vector<std::unique_ptr<FixedDstLine>> Fixed;
    };

    // Drops everything when the tables or the start-up date have changed since it was built.
    void Validate(int historicGeneration, int cityGeneration, SerialDate startupDate,
                  int lineCount);

    // The slot of a rule walk; null when the years lie outside what is kept per line.
    std::unique_ptr<RuleYear>* Slot(int line, int referenceYear, int targetYear);
    Line& LineAt(int line) { return lines_[static_cast<std::size_t>(line)]; }
    std::vector<std::unique_ptr<OffsetTextEntry>>& OffsetTexts(int city);
    // The zone lines that follow a place's header line, up to the first line that is not one.
    const std::vector<PlaceZoneLine>& PlaceLines(const HistoricTable& table, int header);

    // Keeps an entry that is no longer current, so that views handed out stay valid until the
    // tables are read again.
    template <class T>
    void Retire(std::unique_ptr<T> entry) {
        if (entry) retired_.push_back(std::shared_ptr<void>(std::move(entry)));
    }

private:
    int historicGeneration_ = -1;
    int cityGeneration_ = -1;
    SerialDate startupDate_;
    std::vector<Line> lines_;
    std::vector<std::vector<std::unique_ptr<OffsetTextEntry>>> offsetTexts_;
    std::vector<std::unique_ptr<std::vector<PlaceZoneLine>>> placeLines_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace chronivo
