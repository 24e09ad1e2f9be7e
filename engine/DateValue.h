// Date values: days since 1899-12-30 00:00 as a double, the fraction being the
// time of day (0.5 is noon). Proleptic Gregorian calendar, years 1 to 9999.
// Also the clock, which the window reads and the tests set.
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

// Where "now" comes from; read once per use.
class TClock {
public:
    virtual ~TClock() = default;
    virtual TLocalTime Now() const = 0;
};

// The system clock in the local time zone.
class TSystemClock final : public TClock {
public:
    TLocalTime Now() const override;
};

} // namespace talvane
