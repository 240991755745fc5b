#pragma once

// The meeting planner's report: the hours of a day at City 1 beside the same instants at
// City 2, with "*" where both lie within their working hours.

#include <optional>
#include <string>

#include "base/serial_date.h"
#include "reports/report_text.h"

namespace chronivo {

struct World;

// The planner's inputs as typed.
struct MeetingRequest {
    int City1 = 0;                 // City1Index
    int City2 = 0;                 // City2Index
    std::string Day, Month, Year;  // txtDay, cmbMonth (a long month name), txtYear
    std::string City1Start, City1End, City2Start, City2End;
};

struct MeetingReport {
    std::optional<ReportRefusal> Refused;
    ReportLines Lines;
};

// The report of the planner's "Generate Report" button. `now` is the computer's local time,
// for the "Report was generated" line.
MeetingReport MakeMeetingReport(World& world, const MeetingRequest& request, SerialDate now);

}  // namespace chronivo
