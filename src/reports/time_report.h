#pragma once

// The time report: what the time is, at the instant typed for the fixed city, at one other
// place, at the places of the main window, at the favorites or at every distinct city.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"
#include "reports/place_clock.h"
#include "reports/report_text.h"

namespace chronivo {

struct NameTables;
struct World;

// optOutput
enum class TimeReportKind { SingleCity = 0, MainWindowCities = 1, Favorites = 2, AllCities = 3 };

// optSortOrder
enum class ReportOrder {
    Country = 0,
    City = 1,
    GmtOffset = 2,
    Original = 3,
    DstStart = 4,
    DstEnd = 5,
    Iso = 6,
};

// The calculator's six inputs as typed.
struct TimeInputTexts {
    std::string Hour, Minute, Second, Day, Month, Year;
};

// The checks of the typed time (each names its control); the entered time when they pass.
// The month is one of the long month names of `names`.
std::optional<ReportRefusal> CheckTimeInputs(const TimeInputTexts& texts, const NameTables& names);
// The entered time: the date from year, month and day with roll-over, plus the hours, minutes
// and seconds. Only for inputs CheckTimeInputs accepted.
SerialDate EnteredTime(const TimeInputTexts& texts, const NameTables& names);

struct TimeReportRequest {
    int FixedCity = 0;               // FixedCityIndex
    SerialDate Entered;              // the time typed for the fixed city, on its wall clock
    bool RepeatedHourIsDst = false;  // chkDSTactive
    TimeReportKind Kind = TimeReportKind::MainWindowCities;
    int SingleCity = 0;  // SingleCityIndex
    ReportOrder Order = ReportOrder::Original;
    bool ShowDst = false;  // chkShowDST
    std::string YearText;  // txtYear, for the daylight-saving date orders
};

struct TimeReport {
    // Set when the request is refused; the lines are then empty.
    std::optional<ReportRefusal> Refused;
    ReportLines Lines;
    // Favorites without a known place, for "Something is wrong with entry k!" boxes.
    std::vector<int> UnknownFavorites;
};

// The report of the "Generate Report" button. `now` is the computer's local time, for the
// "Report was generated" line.
TimeReport MakeTimeReport(World& world, const TimeReportRequest& request, SerialDate now);

// The sort line of a place (MakeSortLine): its key in `order`, a colon and the item number.
std::string MakeSortLine(const World& world, int city, int id, std::string_view yearText,
                         ReportOrder order);

// PrintStartEnd: the DST start and end lines of a place's transition list, each at the wall
// clock as it read just before the change.
ReportLines PrintStartEnd(const World& world, const std::vector<DstChange>& transitions,
                          double stdOffset);

}  // namespace chronivo
