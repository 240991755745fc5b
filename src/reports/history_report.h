#pragma once

// The historic report: every change of a place's local clock, from 1800 up to the end of the
// report period, each as two lines (the second before it and the instant itself), UTC in time
// format 2 followed by the local time in time format 3.

#include "base/serial_date.h"
#include "reports/report_text.h"

namespace chronivo {

struct World;

// PrintHistory: the report's lines for place `city`. `now` is the computer's local time; its
// year ends the report when HistToYear is not set. Throws FatalError("PrintHistory") for a
// place without historic data.
ReportLines PrintHistory(World& world, int city, SerialDate now);

}  // namespace chronivo
