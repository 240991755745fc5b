#pragma once

#include <functional>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// The sun computation of the map: today's sunrise and sunset at a point, and where the sun
// stands overhead at an instant (for the day/night boundary). Angles in radians.
namespace sun {

// Receives the warning of an arcsine called outside -1..1.
using Warning = std::function<void(const std::string&)>;

double NormalizeAngle(double x);
// Arcsine that clamps just inside -1..1; outside that range it warns first.
double Asin(double x, const Warning& warn = {});
// Arctangent of y/x with results between -pi/2 and 3pi/2.
double Atan2(double y, double x);
// Days since 2000-01-01 (as the sun's formulas count them) of a calendar date.
long DayNumber(int year, int month, int day);
// The sun's mean longitude on day `d`.
double MeanLongitude(double d);
// The sun's ecliptic longitude on day `d`.
double SunLongitude(double d);

}  // namespace sun

// Whether the sun rises and sets on a day, or stays above or below the horizon all day.
enum class SunDay { RisesAndSets, UpAllDay, DownAllDay };

struct SunTimes {
    double sunrise = 0;  // decimal hours of local clock time, 0 <= h < 24
    double sunset = 0;
    SunDay day = SunDay::RisesAndSets;  // the times mean nothing unless the sun rises and sets
};

// Sunrise and sunset on the given date at latitude/longitude (degrees, north and east
// positive), in the clock time of a zone `zoneHours` from UTC (DST included): the instants at
// which the sun's centre stands 0.833 degrees below the horizon (its radius and the mean
// refraction), from the sun's hour angle at its declination of that moment.
SunTimes GetSunRiseSet(double latitude, double longitude, double zoneHours, int year, int month,
                       int day, const sun::Warning& warn = {});

// "6:15": whole hours, a colon, and the minutes as two digits, rounded to the nearest minute
// (a time that rounds to 24:00 is 0:00).
std::string ShowHrMn(double hours);

// What the map says of a day's sun: "Sunrise : 6:15\nSunset  : 18:20", or "sun up all day" /
// "sun down all day".
std::string SunTimesText(const SunTimes& times);

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

// The point where the sun stands overhead at the UTC instant `utc`, by the same formulas.
GeoPoint SubsolarPoint(SerialDate utc);

}  // namespace chronivo
