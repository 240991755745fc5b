/*
 * Checks the meeting planner's typed inputs and writes the report of one day of City 1 beside the
 * same instants at City 2. CheckRequest parses the four working-hour boxes into `hours` in the
 * order City1 start, City1 end, City2 start, City2 end. When an input fails, it returns the
 * refusal text and the box to focus. MakeMeetingReport runs it first, then finds the UTC instant
 * at which City 1's day begins and steps one hour at a time. At each step it reads both cities'
 * local hours through ClockAtUtc, and it stops after City 1's interval that ends at midnight.
 */
#include "reports/meeting_report.h"

#include "engine/world.h"
#include "reports/place_clock.h"

namespace chronivo {
namespace {

// A place's hour at one instant: its number and its text ("5", or "5:30" off the whole hour).
struct Hour {
    int Number = 0;
    std::string Text;
};

Hour HourAt(World& world, int city, SerialDate utc) {
    const SerialDate local = ClockAtUtc(world, city, utc).LocalTime;
    // Minutes are shown only off the whole hour and seconds never, so India reads "5:30" where
    // Germany reads "5".
    Hour h{local.Hour(), std::to_string(local.Hour())};
    if (local.Minute() != 0) h.Text += ":" + std::to_string(local.Minute());
    return h;
}

// "a-b", with an interval that ends at midnight written as ending at 24.
std::string Interval(const Hour& from, const Hour& to, bool& endsAtMidnight) {
    // Only an exact local midnight reads "0"; a zone at "0:30" does not end the interval at 24.
    endsAtMidnight = to.Text == "0";
    return from.Text + "-" + (endsAtMidnight ? "24" : to.Text);
}

std::optional<ReportRefusal> CheckRequest(const World& world, const MeetingRequest& r,
                                          double hours[4]) {
    // A city index of 0 means the city has not been chosen.
    if (r.City1 == 0 || r.City2 == 0) return ReportRefusal{"You must choose the cities first", ""};
    struct Box {
        const std::string& text;
        const char* name;
        const char* field;
    };
    const Box boxes[4] = {{r.City1Start, "The Start of City1", "txtCity1Start"},
                          {r.City1End, "The End of City1", "txtCity1End"},
                          {r.City2Start, "The Start of City2", "txtCity2Start"},
                          {r.City2End, "The End of City2", "txtCity2End"}};
    for (int b = 0; b < 4; ++b) {
        // The hours may be fractional, for example 8.5.
        const auto value = NumericValue(boxes[b].text);
        if (!value)
            return ReportRefusal{std::string(boxes[b].name) + " is not numeric", boxes[b].field};
        if (*value < 0 || *value > 24)
            return ReportRefusal{std::string(boxes[b].name) + " is not 0-24", boxes[b].field};
        hours[b] = *value;
    }
    // Equal start and end pass, which leaves that city no working hour.
    if (hours[0] > hours[1])
        return ReportRefusal{"Start of City1 must be before End", "txtCity1Start"};
    if (hours[3] < hours[2])
        return ReportRefusal{"Start of City2 must be before End", "txtCity2Start"};
    // The date is checked as the time calculator checks it.
    if (!NumericValue(r.Year)) return ReportRefusal{"Year must be numerical", "txtYear"};
    const auto day = NumericValue(r.Day);
    if (!day) return ReportRefusal{"Day of month must be numerical", "txtDay"};
    // Rounded half to even, so 31.5 rounds to 32 and is refused, while 30.5 rounds to 30.
    if (RoundHalfEven(*day) >= 32)
        return ReportRefusal{"Day of month must be less than or equal 31", "txtDay"};
    // MonthOfLongName gives 0 for a text that is no long month name of the current tables.
    if (world.Names.MonthOfLongName(r.Month) == 0)
        return ReportRefusal{"Month must be one of the month names", "cmbMonth"};
    return std::nullopt;
}

}  // namespace

MeetingReport MakeMeetingReport(World& world, const MeetingRequest& r, SerialDate now) {
    MeetingReport report;
    double hours[4] = {};
    report.Refused = CheckRequest(world, r, hours);
    if (report.Refused) return report;
    const double s1 = hours[0], e1 = hours[1], s2 = hours[2], e2 = hours[3];

    const int month = world.Names.MonthOfLongName(r.Month);
    // CheckRequest has already parsed Year and Day, so both values are present here.
    const SerialDate day =
        SerialDate::Compose(static_cast<int>(RoundHalfEven(*NumericValue(r.Year))), month,
                            static_cast<int>(RoundHalfEven(*NumericValue(r.Day))));
    // The day begins at its first midnight when the clock shows midnight twice, and at the
    // first hour it shows when it skipped midnight.
    const PlaceClock first = ClockAtLocal(world, r.City1, day, true);
    const SerialDate t0 =
        first.Reading.Kind == LocalTimeKind::Nonexistent ? first.Reading.First : first.UtcTime;

    ReportLines& lines = report.Lines;
    lines.push_back("Time Calculator Report");
    lines.push_back(GeneratedLine(world, now));
    lines.push_back("");
    lines.push_back("Report generated for fixed City:");
    lines.push_back(first.OffsetText + DstActiveSuffix(first.DstAmount));
    // A day typed as one character gets a leading zero, so "5" is written as "05".
    lines.push_back("Date for fixed City : " + Trimmed(r.Year) + "-" +
                    world.Names.LongMonthNames[static_cast<std::size_t>(month)] + "-" +
                    (r.Day.size() == 1 ? "0" : "") + Trimmed(r.Day));
    lines.push_back("");
    lines.push_back("");
    lines.push_back(std::string(world.Cities.Name(r.City1)) + " (" + PlainNumber(s1) + "-" +
                    PlainNumber(e1) + ")");
    lines.push_back(std::string(10, ' ') + std::string(world.Cities.Name(r.City2)) + " (" +
                    PlainNumber(s2) + "-" + PlainNumber(e2) + ")");

    // Twenty-seven readings give up to 26 intervals, since interval k runs from reading k to
    // reading k + 1.
    Hour at1[27], at2[27];
    for (int k = 0; k <= 26; ++k) {
        const SerialDate t = t0.AddHours(k);
        at1[k] = HourAt(world, r.City1, t);
        at2[k] = HourAt(world, r.City2, t);
    }
    for (int k = 0; k <= 25; ++k) {
        bool last = false, unused = false;
        const std::string a = Interval(at1[k], at1[k + 1], last);
        const int h1 = at1[k].Number, h2 = at2[k].Number;
        // Pads the City 1 interval to five characters: "8-9" gets two spaces, "9-10" one, and
        // "10-11" none.
        const std::string indent = h1 < 9 ? "  " : h1 == 9 ? " " : "";
        // Only the interval's starting hour number is compared. With a start of 8.5 and an end of
        // 17, hours 9 to 16 are marked and hour 8 is not.
        const bool both = h1 >= s1 && h1 < e1 && h2 >= s2 && h2 < e2;
        lines.push_back(indent + a + (both ? " *   " : "     ") +
                        Interval(at2[k], at2[k + 1], unused));
        // Breaks after writing the row that ends at midnight. A 23-hour or 25-hour day therefore
        // gives that many rows instead of a fixed 24.
        if (last) break;
    }
    return report;
}

}  // namespace chronivo
