/*
 * Converts dates to day counts from one epoch and back, with the time of day as a fraction.
 */
#include "engine/DateValue.h"

#include <cmath>

namespace talvane {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
constexpr double kMillisecondsPerDay = 86'400'000;

static_assert((sys_days{year{1900} / January / 1} - kEpoch).count() == 2, "1900-01-01 is day 2");

} // namespace

double EncodeDate(year_month_day date) {
    return static_cast<double>((sys_days{date} - kEpoch).count());
}

year_month_day DecodeDate(double value) {
    // Before the epoch this moves toward it: -1.25 gives day -1, 1899-12-29.
    return year_month_day{kEpoch + days{static_cast<int>(std::trunc(value))}};
}

double MomentValue(const TLocalTime& moment) {
    // 18:00 on 1900-01-01 is 2 + 0.75 = 2.75.
    return EncodeDate(moment.Date) +
           static_cast<double>(moment.TimeOfDay.count()) / kMillisecondsPerDay;
}

} // namespace talvane
