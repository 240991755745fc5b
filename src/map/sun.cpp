#include "map/sun.h"

#include <cmath>
#include <cstdio>

namespace chronivo {

namespace sun {

namespace {
constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
// Sun's radius and refraction: 50.9 arc minutes.
constexpr double kHorizon = 0.014806209821085214;
constexpr double kRadiansPerDegree = 0.017453292519943278;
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

double F0(double latitude, double declination, const Warning& warn) {
    const double k = latitude >= 0 ? kHorizon : -kHorizon;
    double t = std::tan(declination + k) * std::tan(latitude * kRadiansPerDegree);
    if (t > 0.99999) t = 1;
    if (t < -0.99999) t = -1;
    return Asin(t, warn) + kHalfPi;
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

SunTimes GetSunRiseSet(double latitude, double longitude, double zoneHours, int year, int month,
                       int day, const sun::Warning& warn) {
    const SunPosition sun = SunOnDay(static_cast<double>(sun::DayNumber(year, month, day)), warn);
    const double h = sun::F0(latitude, sun.declination, warn);
    const double noon = 12 + zoneHours - longitude / 15 + sun.equationMinutes / 60;
    SunTimes times{noon - 12 * h / 3.14159265358979, noon + 12 * h / 3.14159265358979};
    while (times.sunrise > 24) times.sunrise -= 24;
    while (times.sunset > 24) times.sunset -= 24;
    return times;
}

std::string ShowHrMn(double hours) {
    const long h = static_cast<long>(hours);
    const long m = static_cast<long>((hours - static_cast<double>(h)) * 60);
    std::string minutes = "0" + std::to_string(m);
    return std::to_string(h) + ":" + minutes.substr(minutes.size() - 2);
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
