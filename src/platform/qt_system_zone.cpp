#include "platform/qt_system_zone.h"

#include <QDateTime>
#include <QTimeZone>

namespace chronivo {

std::optional<bool> QtSystemZone::IsDaylightTime(SerialDate utc) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return std::nullopt;
    const CivilTime c = utc.Civil();
    const QDateTime at(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC);
    return zone.isDaylightTime(at);
}

SerialDate PcClockNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return SerialDate::Compose(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

}  // namespace chronivo
