#pragma once

// The time engine as it was before it was compiled per zone: it walks the historic table's text
// for every question. Kept as the reference that the compiled engine must agree with.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace chronivo {

struct ParsedRuleLine;

struct ReferenceTransition {
    SerialDate Time;
    double Dst = 0;
    std::string Rule;
};

struct ReferenceAnswer {
    SerialDate LocalTime, UtcTime;
    double StdOffset = 0, DstAmount = 0, HoursFromOwnPlace = 0;
    std::string StartRule, EndRule;
    SerialDate DstStart, DstEnd;
    std::string ZoneLongName, OffsetText;
    std::vector<ReferenceTransition> Transitions;
};

class ReferenceEngine {
public:
    explicit ReferenceEngine(World& world);
    ~ReferenceEngine();
    ReferenceAnswer GetLocalDate(const LocalDateQuery& q);

private:
    World& world_;
    // Rule lines read once, as the engine of that time kept them.
    std::unique_ptr<std::map<const HistoricLine*, ParsedRuleLine>> parsed_;
};

}  // namespace chronivo
