#pragma once

// The yearly daylight-saving report: every change of the local clock in one year at every
// distinct time zone of the table, in time order, each with the own place's time at that
// instant.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"
#include "reports/report_text.h"

namespace chronivo {

struct World;

struct YearlyReport {
    // The answer was empty: nothing is written.
    bool Cancelled = false;
    std::optional<ReportRefusal> Refused;
    int Year = 0;
    ReportLines Lines;
};

// The report for the year typed in the "Yearly Report" input box. `now` is the computer's
// local time, for the "Report was generated" line.
YearlyReport MakeYearlyReport(World& world, std::string_view answer, SerialDate now);

// The signature of a time zone: the place's country part, its standard offset and its two DST
// rules. Places of one country with equal signatures share a zone.
std::string ZoneSignature(const World& world, int city, double stdOffset,
                          std::string_view startRule, std::string_view endRule);

// ZoneAlreadyListed: whether `signature` is in the list; adds it when not (while the list holds
// fewer than 500).
bool ZoneAlreadyListed(const std::string& signature, std::vector<std::string>& signatures);

}  // namespace chronivo
