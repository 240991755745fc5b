/*
 * Writes the Time Calculator report. The writer first refuses incomplete requests, then reads the
 * entered time on the fixed city's clock to get one UTC instant. It writes the header and converts
 * each listed place at that instant. Lists are ordered by building one "key:id" sort line per
 * item, sorting the lines and reading each id back after the colon, so the key sets the order and
 * the id finds the item again. Free functions check and read the typed time fields, build the sort
 * keys and write the DST start and end lines.
 */
#include "reports/time_report.h"

#include <algorithm>
#include <cstdio>

#include "base/date_rules.h"
#include "base/offset_text.h"
#include "data/sort_file.h"
#include "engine/world.h"
#include "reports/place_clock.h"

namespace chronivo {
namespace {

// The key of places the table does not know, in every order but the original one; the same as
// for a place without DST rules in the daylight-saving orders.
constexpr const char* kNoKey = "###";

// Rounds half to even, so 22.5 gives 22 and 23.5 gives 24. The input checks compare this rounded
// value.
int Rounded(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

const char* SortedByLine(ReportOrder order) {
    switch (order) {
        case ReportOrder::Country:
            return "Cities are sorted by Country";
        case ReportOrder::City:
            return "Cities are sorted by City";
        case ReportOrder::GmtOffset:
            return "Cities are sorted by GMT offset";
        case ReportOrder::Original:
            return "Cities are sorted by original order";
        case ReportOrder::DstStart:
            return "Cities are sorted by Daylight Saving Start Date";
        case ReportOrder::DstEnd:
            return "Cities are sorted by Daylight Saving End Date";
        case ReportOrder::Iso:
            return "Cities are sorted by ISO 3-letter code";
    }
    return "";
}

// The sort line of the main window's GMT/UTC row.
std::string UtcRowSortLine(ReportOrder order, int row) {
    switch (order) {
        case ReportOrder::Country:
        case ReportOrder::City:
            return "GMT (UTC):" + std::to_string(row);
        case ReportOrder::GmtOffset:
            return "20.00:" + std::to_string(row);
        case ReportOrder::Original:
            return FourDigits(row) + ":" + FourDigits(row);
        case ReportOrder::DstStart:
        case ReportOrder::DstEnd:
            return std::string(kNoKey) + ":" + std::to_string(row);
        case ReportOrder::Iso:
            return "GBR:" + std::to_string(row);
    }
    return {};
}

class TimeReportWriter {
public:
    TimeReportWriter(World& world, const TimeReportRequest& request)
        : world_(world), request_(request) {}

    TimeReport Write(SerialDate now);

private:
    void Line(std::string text) { report_.Lines.push_back(std::move(text)); }
    std::string TimeText(const PlaceClock& d) const {
        return world_.Formats.ReportTime(d.LocalTime, d.StdOffset, d.DstAmount, 1, std::nullopt);
    }
    // The place's OffsetText, its DST mark and, in the ISO order, its code.
    std::string PlaceLine(int city, const PlaceClock& d) const {
        std::string line = d.OffsetText + DstActiveSuffix(d.DstAmount);
        if (request_.Order == ReportOrder::Iso)
            line += " (" + std::string(world_.Cities.Code(city)) + ")";
        return line;
    }
    PlaceClock Convert(int city) { return ClockAtUtc(world_, city, utc_, request_.ShowDst); }
    void DstLines(const PlaceClock& clock) {
        if (!request_.ShowDst || clock.StartRule.empty()) return;
        for (std::string& line : PrintStartEnd(world_, clock.Transitions, clock.StdOffset))
            Line(std::move(line));
    }
    // The item numbers of `sortLines` in sorted order.
    static std::vector<int> SortedIds(const std::vector<std::string>& sortLines);
    std::string SortLine(int city, int id) const {
        return MakeSortLine(world_, city, id, request_.YearText, request_.Order);
    }

    void SingleCity();
    void MainWindowCities();
    void Favorites();
    void AllCities();

    World& world_;
    const TimeReportRequest& request_;
    TimeReport report_;
    // Set by Write before any section runs. Every place is converted at utc_, so all blocks show
    // one moment.
    PlaceClock fixed_;
    SerialDate utc_;
};

// The id is read back as the number after the first colon of each sorted line, so a key must hold
// no colon. SortKeyDate writes its times with dots.
std::vector<int> TimeReportWriter::SortedIds(const std::vector<std::string>& sortLines) {
    std::vector<int> ids;
    for (const std::string& line : SortLines(sortLines, SortMode::Lines, 1, ':'))
        ids.push_back(static_cast<int>(LeadingNumber(line.substr(line.find(':') + 1))));
    return ids;
}

TimeReport TimeReportWriter::Write(SerialDate now) {
    // A refusal returns the report with only Refused set and no lines written. The checks run in
    // this order, and the first one that fails is the one reported.
    const auto refuse = [&](std::string message, std::string field) {
        report_.Refused = ReportRefusal{std::move(message), std::move(field)};
        return std::move(report_);
    };
    if (request_.FixedCity == 0)
        return refuse("Please select City by clicking in the box below", "txtFixedCity");
    if (request_.Kind == TimeReportKind::SingleCity && request_.SingleCity == 0)
        return refuse(
            "You selected to show time for a Single City, but you didn't select the "
            "Single City. Please click on the box below 'Single City' to select the city.",
            "txtSingleCity");
    if (request_.Kind == TimeReportKind::Favorites && world_.Config.Favorites.empty())
        return refuse(
            "Please define favorites before using them in a report\n"
            "Hint: use the Manage Favorites button",
            "");

    // The entered time is read on the fixed city's clock. RepeatedHourIsDst picks which of two
    // same-reading hours is meant, and a time skipped by a forward change is refused below.
    fixed_ = ClockAtLocal(world_, request_.FixedCity, request_.Entered, request_.RepeatedHourIsDst,
                          true);
    const PlaceClock& f = fixed_;
    utc_ = f.UtcTime;
    if (f.Reading.Kind == LocalTimeKind::Nonexistent)
        return refuse(NonexistentTimeMessage(request_.Entered,
                                             world_.Cities.Name(request_.FixedCity), f.Reading),
                      "");

    Line("Time Calculator Report");
    Line(GeneratedLine(world_, now));
    Line("");
    // The single-city report words its own lead-in, so the fixed-city header and sort line go only
    // with the lists.
    if (request_.Kind != TimeReportKind::SingleCity) {
        Line("Report generated for fixed City:");
        Line(f.OffsetText + DstActiveSuffix(f.DstAmount));
        Line("Time for fixed City : " + TimeText(f));
        Line(SortedByLine(request_.Order));
        Line("");
        Line("");
    }
    switch (request_.Kind) {
        case TimeReportKind::SingleCity:
            SingleCity();
            break;
        case TimeReportKind::MainWindowCities:
            MainWindowCities();
            break;
        case TimeReportKind::Favorites:
            Favorites();
            break;
        case TimeReportKind::AllCities:
            AllCities();
            break;
    }
    return std::move(report_);
}

void TimeReportWriter::SingleCity() {
    Line("When it is " + TimeText(fixed_));
    Line("in " + fixed_.OffsetText + DstActiveSuffix(fixed_.DstAmount));
    DstLines(fixed_);
    Line("");
    const PlaceClock single = Convert(request_.SingleCity);
    Line("then it is " + TimeText(single));
    Line("in " + PlaceLine(request_.SingleCity, single));
    DstLines(single);
}

void TimeReportWriter::MainWindowCities() {
    const Settings& config = world_.Config;
    std::vector<std::string> sortLines;
    for (int r = 1; r <= config.RowCount; ++r) {
        const int e = config.RowEntry[static_cast<std::size_t>(r)];
        // A row whose entry has an empty city name gets no sort line, so it is left out of the
        // report.
        if (e == kUtcEntry)
            sortLines.push_back(UtcRowSortLine(request_.Order, r));
        else if (!world_.Entries[static_cast<std::size_t>(e)].EntryCityName.empty())
            sortLines.push_back(SortLine(world_.Entries[static_cast<std::size_t>(e)].EntryCity, r));
    }
    Line("Time for Main Window cities when fixed city has the time above:");
    Line("");
    // Rows come out in sort order, but their headings keep the row number, so the numbers can run
    // out of order.
    for (const int r : SortedIds(sortLines)) {
        const int e = config.RowEntry[static_cast<std::size_t>(r)];
        const std::string number = "(" + std::to_string(r) + ") ";
        if (e == kUtcEntry) {
            Line(number + "GMT (UTC)");
            Line(world_.Formats.ReportTime(utc_, 0, 0, 1, std::nullopt));
        } else {
            const Entry& entry = world_.Entries[static_cast<std::size_t>(e)];
            if (entry.EntryCity == 0) {
                // A place the city table does not (or no longer) know.
                Line(number + "Unknown entry : " + entry.EntryCityName);
                Line("");
                continue;
            }
            const PlaceClock place = Convert(entry.EntryCity);
            const std::string& own = entry.EntryOwnName;
            // The place name is OffsetText up to " (GMT". The entry's own name gets its own line
            // only when it is not blank and differs from that name.
            const std::string placeName =
                place.OffsetText.substr(0, place.OffsetText.find(" (GMT"));
            if (!Trimmed(own).empty() && own != placeName) {
                Line(number + own);
                Line(PlaceLine(entry.EntryCity, place));
            } else {
                Line(number + PlaceLine(entry.EntryCity, place));
            }
            Line(TimeText(place));
            DstLines(place);
        }
        Line("");
    }
}

void TimeReportWriter::Favorites() {
    const std::vector<Favorite>& favorites = world_.Config.Favorites;
    std::vector<std::string> sortLines;
    for (std::size_t n = 1; n <= favorites.size(); ++n)
        sortLines.push_back(SortLine(favorites[n - 1].CityIndex, static_cast<int>(n)));
    Line("Time for Favorite cities when fixed city has the time above:");
    Line("");
    // Favorites are numbered by their position in the sorted list. UnknownFavorites records these
    // numbers rather than the favorite's index.
    int k = 0;
    for (const int n : SortedIds(sortLines)) {
        ++k;
        const Favorite& favorite = favorites[static_cast<std::size_t>(n - 1)];
        Line("(" + std::to_string(k) + ") " + favorite.Name);
        if (favorite.CityIndex != 0) {
            const PlaceClock place = Convert(favorite.CityIndex);
            Line(PlaceLine(favorite.CityIndex, place));
            Line(TimeText(place));
            DstLines(place);
        } else {
            report_.UnknownFavorites.push_back(k);
            Line("Unknown entry : " + favorite.Name);
        }
        Line("");
    }
}

void TimeReportWriter::AllCities() {
    std::vector<std::string> sortLines;
    for (int i = 1; i <= world_.Cities.CityCount(); ++i)
        if (!world_.Cities.CityIsAlias(i)) sortLines.push_back(SortLine(i, i));
    Line("Time for all countries (distinct time zones) when fixed city has the time above:");
    Line("");
    int k = 0;
    for (const int i : SortedIds(sortLines)) {
        const PlaceClock place = Convert(i);
        Line("(" + std::to_string(++k) + ") " + PlaceLine(i, place));
        Line(TimeText(place));
        DstLines(place);
        Line("");
    }
}

}  // namespace

std::optional<ReportRefusal> CheckTimeInputs(const TimeInputTexts& texts, const NameTables& names) {
    struct Check {
        const std::string& text;
        const char* notNumeric;
        double limit;
        const char* tooLarge;
        const char* field;
    };
    const Check checks[] = {
        {texts.Hour, "Hour(s) be must numerical", 24, "Hour(s) must be less than 24", "txtHour"},
        {texts.Minute, "Minute(s) must be numerical", 60, "Minute(s) must be less than 60",
         "txtMinute"},
        {texts.Second, "Second(s) must be numerical", 60, "Second(s) must be less than 60",
         "txtSec"},
        {texts.Year, "Year must be numerical", 0, nullptr, "txtYear"},
        {texts.Day, "Day of month must be numerical", 32,
         "Day of month must be less than or equal 31", "txtDay"},
    };
    // Fields are checked in the order hour, minute, second, year, day, then month, and the first
    // failure is returned with its control's name. Limits apply to the rounded value, so an hour
    // of 23.6 rounds to 24 and is refused. The year needs only to be numeric, and the day is not
    // checked from below or against the month's length.
    for (const Check& c : checks) {
        const auto value = NumericValue(c.text);
        if (!value) return ReportRefusal{c.notNumeric, c.field};
        if (c.tooLarge && Rounded(*value) >= c.limit) return ReportRefusal{c.tooLarge, c.field};
    }
    if (names.MonthOfLongName(texts.Month) == 0)
        return ReportRefusal{"Month must be one of the month names", "cmbMonth"};
    return std::nullopt;
}

SerialDate EnteredTime(const TimeInputTexts& t, const NameTables& names) {
    // Each field is rounded half to even, and a text that is not a number counts as 0. This reads
    // what CheckTimeInputs has let through.
    const auto n = [](const std::string& text) { return Rounded(NumericValue(text).value_or(0)); };
    return SerialDate::Compose(n(t.Year), names.MonthOfLongName(t.Month), n(t.Day), n(t.Hour),
                               n(t.Minute), n(t.Second));
}

TimeReport MakeTimeReport(World& world, const TimeReportRequest& request, SerialDate now) {
    return TimeReportWriter(world, request).Write(now);
}

std::string MakeSortLine(const World& world, int city, int id, std::string_view yearText,
                         ReportOrder order) {
    // Every key ends in ":" and the four-digit id. Equal keys therefore fall back to id order, and
    // SortedIds can read the id back.
    const std::string tail = ":" + FourDigits(id);
    if (order == ReportOrder::Original) return FourDigits(id) + tail;
    if (city == 0) return kNoKey + tail;
    const std::string& line = world.Cities.CityLine(city);
    const std::string name(world.Cities.Name(city));
    switch (order) {
        case ReportOrder::Country:
            return name + tail;
        case ReportOrder::City: {
            const std::size_t comma = name.find(',');
            if (comma == std::string::npos) return name + tail;
            // City order keys on the text after the first comma, dropping one space after it, so
            // "Testland, Euro" sorts as "Euro".
            const std::size_t from = comma + 1 + (name.compare(comma + 1, 1, " ") == 0 ? 1 : 0);
            return name.substr(from) + tail;
        }
        case ReportOrder::GmtOffset: {
            const char sep = world.DecimalSeparator;
            // The first seven characters of the city line are read as hours in the locale's
            // decimal form. Adding 20 and zero-padding to five characters makes text order follow
            // the offset: -5 gives "15.00", +5.5 gives "25.50" and -12 gives "08.00".
            const double hours = LocaleTextToNumber(ToLocaleDecimal(line.substr(0, 7), sep), sep);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%05.2f", hours + 20);
            std::string key = buf;
            std::replace(key.begin(), key.end(), '.', sep);
            return key + tail;
        }
        case ReportOrder::DstStart:
        case ReportOrder::DstEnd: {
            // The start rule is read from characters 7-31 of the city line and the end rule from
            // characters 33-57. An empty rule gets the no-rules key; otherwise the rule's date in
            // the typed year is the key.
            const std::string rule = Trimmed(
                line.size() > 7 ? line.substr(order == ReportOrder::DstStart ? 7 : 33, 25) : "");
            if (rule.empty()) return kNoKey + tail;
            SerialDate date;
            GetSpecificDate(date, static_cast<int>(LeadingNumber(yearText)), rule);
            return SortKeyDate(date) + tail;
        }
        case ReportOrder::Iso:
            return std::string(world.Cities.Code(city)) + tail;
        case ReportOrder::Original:
            break;
    }
    return FourDigits(id) + tail;
}

ReportLines PrintStartEnd(const World& world, const std::vector<DstChange>& transitions,
                          double stdOffset) {
    ReportLines lines;
    double before = 0;
    for (const DstChange& t : transitions) {
        const bool start = t.Dst > before;
        // A Dst above the previous one is a start, shown on the standard clock. An end adds the
        // DST in force before it, so it reads on the daylight clock then running. With stdOffset 1
        // and a DST of 1 ending at 01:00 UTC, the line shows 03:00.
        const SerialDate wallClock = t.Time.AddHours(stdOffset).AddHours(start ? 0 : before);
        lines.push_back((start ? "DST start : " : "DST end   : ") +
                        world.Formats.ReportTime(wallClock, stdOffset, before, 1, std::nullopt));
        before = t.Dst;
    }
    return lines;
}

}  // namespace chronivo
