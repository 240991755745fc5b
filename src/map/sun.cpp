#include "map/sun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace chronivo {

namespace sun {

namespace {
constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
}  // namespace

double NormalizeAngle(double x) {
    while (x > kTwoPi) x -= kTwoPi;
    while (x < 0) x += kTwoPi;
    return x;
}

double Asin(double x, const Warning& warn) {
    if (std::fabs(x) > 1 && warn) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", x);
        warn(std::string("Asin function called with x > 1 or x < -1 :  ") + buf);
    }
    if (x > 0.99999) return 1.570796327;
    if (x < -0.99999) return -1.570796327;
    return std::atan(x / std::sqrt(1 - x * x));
}

double Atan2(double y, double x) {
    if (x > 0) return std::atan(y / x);
    if (x < 0) return std::atan(y / x) + kPi;
    return y < 0 ? -kHalfPi : kHalfPi;
}

long DayNumber(int year, int month, int day) {
    // Seven times the truncated quarter, as the formula is written; the hour does not enter.
    const long y = year, m = month;
    return 367 * y - 7 * ((y + (m + 9) / 12) / 4) + (275 * m) / 9 + day - 730532;
}

double MeanLongitude(double d) {
    return NormalizeAngle(4.894967873435812 + 0.01720279239372154 * d);
}

double SunLongitude(double d) {
    const double g = NormalizeAngle(6.240040768070281 + 0.01720197034364385 * d);
    return NormalizeAngle(MeanLongitude(d) + 0.03342305517569138 * std::sin(g) +
                          0.00034906585039886555 * std::sin(2 * g));
}

}  // namespace sun

namespace {

// Declination and equation of time (minutes) on day `d`.
struct SunPosition {
    double declination = 0;
    double equationMinutes = 0;
};

SunPosition SunOnDay(double d, const sun::Warning& warn) {
    using namespace sun;
    const double lambda = SunLongitude(d);
    const double epsilon = 0.4090877233749505 - 6.981317007977311e-9 * d;
    const double alpha = Atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double delta = Asin(std::sin(epsilon) * std::sin(lambda), warn);
    const double meanLongitude = MeanLongitude(d);
    double ll = meanLongitude - alpha;
    if (meanLongitude < 3.14159265358979) ll += 6.28318530717958;
    return {delta, 1440 * (1 - ll / 6.28318530717958)};
}

}  // namespace

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// The sun's declination (radians) and the equation of time (minutes: apparent minus mean solar
// time) at `d` days from 2000-01-01 12:00 UTC.
struct SunPlace {
    double declination = 0;
    double equationOfTime = 0;
};

SunPlace SunAt(double d) {
    const double lambda = sun::SunLongitude(d);
    const double epsilon = 0.4090877233749505 - 6.981317007977311e-9 * d;
    const double alpha = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double delta = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double e = std::remainder(sun::MeanLongitude(d) - alpha, 2 * kPi);
    return {delta, e * 720 / kPi};
}

// The cosine of the hour angle at which the sun's centre stands at the altitude of rising and
// setting; beyond -1..1 it does not reach that altitude.
double CosRisingHourAngle(double latitude, double declination) {
    constexpr double kAltitude = -0.833 * kDegree;
    const double phi = latitude * kDegree;
    return (std::sin(kAltitude) - std::sin(phi) * std::sin(declination)) /
           (std::cos(phi) * std::cos(declination));
}

double ClockHours(double utcHours, double zoneHours) {
    double h = std::fmod(utcHours + zoneHours, 24);
    if (h < 0) h += 24;
    return h;
}

}  // namespace

SunTimes GetSunRiseSet(double latitude, double longitude, double zoneHours, int year, int month,
                       int day, const sun::Warning&) {
    // Days from 2000-01-01 12:00 UTC to the date's midnight in UTC.
    const double midnight = static_cast<double>(SerialDate::Compose(year, month, day).Seconds() -
                                                SerialDate::Compose(2000, 1, 1, 12).Seconds()) /
                            86400;
    // The sun's place is taken at the event's own time, which a few rounds settle to well
    // within a second; UTC hours of noon (sign 0), rising (-1) or setting (+1), and the cosine of
    // the hour angle there. Beyond -1..1 the event does not happen.
    struct Event {
        double utc = 0;
        double cosH = 0;
    };
    // Solar noon in UTC, of the solar day whose noon the zone's clock shows on the date.
    double noonGuess = 12 - longitude / 15;
    if (noonGuess + zoneHours >= 24) noonGuess -= 24;
    if (noonGuess + zoneHours < 0) noonGuess += 24;
    const auto event = [&](int sign) {
        Event e{noonGuess, 0};
        for (int round = 0; round < (sign == 0 ? 2 : 5); ++round) {
            const SunPlace sun = SunAt(midnight + e.utc / 24);
            const double noon = noonGuess - sun.equationOfTime / 60;
            e.cosH = CosRisingHourAngle(latitude, sun.declination);
            if (std::fabs(e.cosH) > 1) break;
            e.utc = noon + sign * std::acos(e.cosH) * 12 / kPi;
        }
        return e;
    };
    SunTimes times;
    const Event noon = event(0), rise = event(-1), set = event(+1);
    // A day without one of its events counts as the sun's whole day: above the horizon around a
    // polar day (it rose after a short night and does not set again), below it around a polar
    // night.
    if (std::fabs(rise.cosH) > 1 || std::fabs(set.cosH) > 1) {
        times.day = noon.cosH < 0 ? SunDay::UpAllDay : SunDay::DownAllDay;
        return times;
    }
    times.sunrise = ClockHours(rise.utc, zoneHours);
    times.sunset = ClockHours(set.utc, zoneHours);
    return times;
}

std::string ShowHrMn(double hours) {
    const long minutes = std::lround(hours * 60) % (24 * 60);
    std::string mm = "0" + std::to_string(minutes % 60);
    return std::to_string(minutes / 60) + ":" + mm.substr(mm.size() - 2);
}

std::string SunTimesText(const SunTimes& times) {
    switch (times.day) {
        case SunDay::UpAllDay:
            return "sun up all day";
        case SunDay::DownAllDay:
            return "sun down all day";
        case SunDay::RisesAndSets:
            break;
    }
    return "Sunrise : " + ShowHrMn(times.sunrise) + "\nSunset  : " + ShowHrMn(times.sunset);
}

GeoPoint SubsolarPoint(SerialDate utc) {
    const CivilTime c = utc.Civil();
    const double hours = c.hour + c.minute / 60.0 + c.second / 3600.0;
    const double d = static_cast<double>(sun::DayNumber(c.year, c.month, c.day)) + hours / 24;
    const SunPosition sun = SunOnDay(d, {});
    // The sun culminates where the local solar clock shows noon.
    double longitude = 15 * (12 - hours + sun.equationMinutes / 60);
    while (longitude > 180) longitude -= 360;
    while (longitude < -180) longitude += 360;
    return {sun.declination / 0.017453292519943278, longitude};
}

}  // namespace chronivo
