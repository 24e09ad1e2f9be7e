// Date values: days since 1899-12-30 00:00 as a double, the fraction being the
// time of day (0.5 is noon). Proleptic Gregorian calendar, years 1 to 9999.
// The current moment comes from the front end, which reads the platform's clock.
#pragma once

#include <chrono>

namespace talvane {

// The whole-day value of a date; the date must be valid, years 1 to 9999.
double EncodeDate(std::chrono::year_month_day date);

// The date of a value's whole part (truncated toward zero); the value must
// lie within years 1 to 9999.
std::chrono::year_month_day DecodeDate(double value);

// A local date and time, to the millisecond.
struct TLocalTime {
    std::chrono::year_month_day Date;
    std::chrono::milliseconds TimeOfDay{0}; // [0, 24 h)
};

// The date's value plus the time of day as a fraction of 86 400 000 ms.
double MomentValue(const TLocalTime& moment);

} // namespace talvane
