/*
 * Gathers the text lines of the city information window for one place. Name, capital, ISO code and
 * offset come straight from the city table: the name is split at its first comma, and the code and
 * offset are taken from fixed columns of the city line. The present time is then refreshed, and
 * the engine's local date for the place supplies the DST rules, the year's changes through
 * AddDstLines, the zone name, the local time and the offset from the own entry. The next clock
 * change is looked for only when the own place has zone data.
 */
#include "tools/city_info.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "engine/present_time.h"
#include "engine/world.h"
#include "reports/report_text.h"
#include "reports/upcoming_changes.h"
#include "ui/engine_texts.h"

namespace chronivo {

namespace {

// The captions of the information lines, in the user's language.
std::string Tr(const char* caption) {
    // The context must match the one given to QT_TRANSLATE_NOOP below, or the collected captions
    // are not found.
    return QCoreApplication::translate("chronivo::CityInfo", caption).toStdString();
}

// The DST changes of the year in force, from the transition list: a year with two DST periods
// has four changes. Times are in format 1 at the place's standard offset.
void AddDstLines(const World& world, const LocalDate& d, std::vector<std::string>& lines) {
    const auto time = [&](SerialDate t, double dst) {
        return world.Formats.DisplayTime(t, d.StdOffset, dst, 1, std::nullopt);
    };
    const std::span<const Transition> changes = d.Transitions;
    // With four transitions, each pair is one DST period: the start is shown at standard time and
    // the end at standard time plus that period's DST. For a standard offset of 1 and a DST of 1,
    // a change at 01:00 UTC shows as 02:00 when starting and 03:00 when ending.
    if (changes.size() == 4) {
        for (std::size_t i = 0; i < 4; i += 2) {
            const double dst = changes[i].Dst;
            lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "DST start : ")) +
                            time(changes[i].Time.AddHours(d.StdOffset), 0));
            lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "DST end : ")) +
                            time(changes[i + 1].Time.AddHours(d.StdOffset + dst), dst));
        }
        return;
    }
    // Otherwise the year's DstStart and DstEnd are shown; the end uses the first transition's DST
    // when there are two changes, and one hour otherwise.
    lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "DST start : ")) +
                    time(d.DstStart, 0));
    lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "DST end : ")) +
                    time(d.DstEnd, changes.size() == 2 ? changes[0].Dst : 1));
}

}  // namespace

CityInfo BuildCityInfo(World& world, int city) {
    CityInfo info;
    info.City = city;
    info.Flag = world.Cities.CityFlag(city);
    const std::string line(world.Cities.CityLine(city));
    const std::string name(world.Cities.Name(city));
    // "France, Paris" splits at index 6 into "France" and, skipping the comma and space, "Paris".
    // A name without a comma is all country and gives an empty city part.
    const std::size_t comma = name.find(',');
    std::vector<std::string>& lines = info.Lines;
    lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Country/Island : ")) +
                    name.substr(0, comma));
    const std::string cityPart =
        comma == std::string::npos ? "" : name.substr(std::min(comma + 2, name.size()));
    lines.push_back((world.Cities.IsCapital(city)
                         ? Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Capital : "))
                         : Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "City : "))) +
                    cityPart);
    lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "3-letter ISO country code : ")) +
                    line.substr(59, 3));
    lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Offset from GMT : ")) +
                    line.substr(0, 7));

    const SerialDate utc = RefreshPresentTime(world);
    const LocalDate d = world.GetLocalDate({.City = city, .Time = utc});
    // A blank start rule is read as no daylight saving at all, so the rule and change lines are
    // left out.
    if (!Trimmed(d.StartRule).empty()) {
        lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Start Date rule : ")) +
                        std::string(d.StartRule));
        lines.push_back(Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "End Date rule : ")) +
                        std::string(d.EndRule));
        AddDstLines(world, d, lines);
    } else {
        lines.push_back(
            Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "No known daylight saving for this entry")));
    }
    if (!d.ZoneLongName.empty()) lines.emplace_back(d.ZoneLongName);
    lines.push_back(
        Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Current time : ")) +
        world.Formats.DisplayTime(d.LocalTime, d.StdOffset, d.DstAmount, 1, std::nullopt));
    // A plus sign is put only before zero and positive offsets.
    const std::string hours = PlainNumber(d.HoursFromOwnPlace);
    lines.push_back(QCoreApplication::translate("chronivo::CityInfo", "Current offset from %1 : ")
                        .arg(QString::fromStdString(world.Entries[kOwnEntry].EntryCityName))
                        .toStdString() +
                    (d.HoursFromOwnPlace >= 0 ? "+" : "") + hours);
    // The engine reads every clock relative to the own place: without the own place's clock
    // the next change is not looked for.
    const int ownCity = world.Entries[kOwnEntry].EntryCity;
    if (ownCity != 0 && HasTimeZoneData(world, ownCity)) {
        const NextChange next = NextOffsetChange(world, city, utc);
        lines.push_back(
            Tr(QT_TRANSLATE_NOOP("chronivo::CityInfo", "Next clock change: ")) +
            (next.Change
                 ? ChangeSentence(world, *next.Change, ownCity, TranslatedChangeWords())
                 : QCoreApplication::translate("chronivo::CityInfo", "none in the next %1 years")
                       .arg(kNextChangeSearchDays / 366)
                       .toStdString()));
    }
    info.Dst = d.DstAmount != 0;
    return info;
}

}  // namespace chronivo
