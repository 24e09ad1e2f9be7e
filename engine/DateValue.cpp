#include "engine/DateValue.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace talvane {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
constexpr double kMillisecondsPerDay = 86'400'000;

static_assert((sys_days{year{1900} / January / 1} - kEpoch).count() == 2, "1900-01-01 is day 2");

std::tm LocalTm(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return local;
}

} // namespace

double EncodeDate(year_month_day date) {
    return static_cast<double>((sys_days{date} - kEpoch).count());
}

year_month_day DecodeDate(double value) {
    return year_month_day{kEpoch + days{static_cast<int>(std::trunc(value))}};
}

double MomentValue(const TLocalTime& moment) {
    return EncodeDate(moment.Date) + static_cast<double>(moment.TimeOfDay.count()) / kMillisecondsPerDay;
}

TLocalTime TSystemClock::Now() const {
    const auto now = system_clock::now();
    const std::tm local = LocalTm(system_clock::to_time_t(now));
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return {
        year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
            day{static_cast<unsigned>(local.tm_mday)},
        hours{local.tm_hour} + minutes{local.tm_min} + seconds{std::min(local.tm_sec, 59)} +
            millisecond,
    };
}

} // namespace talvane
