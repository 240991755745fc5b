/*
 * Answers questions about the desktop's time zone through QTimeZone, converting between SerialDate
 * and QDateTime in UTC. Every method fetches the system zone again on each call, so a change of
 * the desktop's zone shows on the next query. When Qt reports the zone as invalid, the method
 * returns no value instead of a guess. Year walks the zone's transitions within one calendar year
 * to find where daylight saving starts and ends.
 */
#include "platform/qt_system_zone.h"

#include <QDateTime>
#include <QTimeZone>

namespace chronivo {
namespace {

QDateTime AsQt(SerialDate utc) {
    const CivilTime c = utc.Civil();
    // The QDateTime is marked UTC, so Qt applies no local conversion to the civil fields.
    return {QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC};
}

SerialDate FromQt(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    // Reads the QDateTime's date and time fields as they stand and drops milliseconds, so a local
    // QDateTime gives its wall-clock reading.
    return SerialDate::Compose(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

}  // namespace

std::optional<bool> QtSystemZone::IsDaylightTime(SerialDate utc) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return std::nullopt;
    return zone.isDaylightTime(AsQt(utc));
}

std::string QtSystemZone::Id() const {
    return QTimeZone::systemTimeZoneId().toStdString();
}

std::optional<int> QtSystemZone::OffsetSeconds(SerialDate utc) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return std::nullopt;
    return zone.offsetFromUtc(AsQt(utc));
}

std::optional<SystemZoneYear> QtSystemZone::Year(int year) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return std::nullopt;
    // The year's bounds are UTC instants, so a change near New Year local time may fall on the
    // other side.
    const QDateTime first(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime last(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    SystemZoneYear result;
    // Seconds become hours, for example 3600 gives 1.0.
    result.StdOffset = zone.standardTimeOffset(first) / 3600.0;
    for (const QTimeZone::OffsetData& change : zone.transitions(first, last.addSecs(-1))) {
        // The wall clock just before the change, as a rule's date reads.
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        // For example, a change at 01:00 UTC with +1 h in force before it gives a wall time of
        // 02:00.
        const SerialDate wall = FromQt(change.atUtc.addSecs(before));
        const bool toDst = change.daylightTimeOffset > 0;
        // Only the first change into daylight time in the year counts as its start.
        if (toDst && !result.DstStart) result.DstStart = wall;
        // A change counts as the end only if the second before it was daylight time, so a change
        // between two standard offsets is not taken for it.
        if (!toDst && !result.DstEnd && zone.isDaylightTime(change.atUtc.addSecs(-1)))
            result.DstEnd = wall;
    }
    // A year with only one of the two changes reports neither, so callers get both dates or none.
    if (!result.DstStart || !result.DstEnd) result.DstStart = result.DstEnd = std::nullopt;
    return result;
}

std::string QtSystemZone::Name(bool daylight) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return {};
    return zone
        .displayName(daylight ? QTimeZone::DaylightTime : QTimeZone::StandardTime,
                     QTimeZone::LongName)
        .trimmed()
        .toStdString();
}

SerialDate PcClockNow() {
    // currentDateTime is local time, so this gives the wall-clock reading, while UtcClockNow below
    // gives UTC.
    return FromQt(QDateTime::currentDateTime());
}

SerialDate UtcClockNow() {
    return FromQt(QDateTime::currentDateTimeUtc());
}

}  // namespace chronivo
