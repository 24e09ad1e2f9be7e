// The calendar rule and the model of the three birth-date lists: their item
// texts, which items a reset selects, and the rebuild of the day list when
// another year or month is picked. The window mirrors this model in its
// drop-down lists; selections made here never count as user picks.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace talvane {

// Gregorian: divisible by 4, and not by 100 unless by 400.
constexpr bool IsLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

// 28 to 31; month is 1 to 12.
int DaysOfMonth(int year, int month);

// Years 1 to 9999, months 1 to 12, days within the month.
bool IsValidDate(int year, int month, int day);

// The decimal digits of a number, with leading zeros up to width: "0800".
std::string PaddedNumber(int number, std::size_t width);

// A number below 10 as "0" and its digit, others as plain digits: "05", "12".
std::string ItemText(int number);

inline constexpr int kFirstYear = 1915;
inline constexpr int kLastYear = 2020;
inline constexpr int kDefaultYear = 2015;

// A drop-down list: item texts and the selected index (-1: none).
struct TPickList {
    std::vector<std::string> Items;
    int ItemIndex = -1;

    // The selected item's text, "" when nothing is selected.
    const std::string& Text() const;
};

class TBirthDateLists {
public:
    TPickList Year;  // "1915" … "2020"
    TPickList Month; // "01" … "12"
    TPickList Day;   // "01" … the last day of the month it was built for

    // Refills all three lists: year "2015", today's month, and today's day
    // when 2015 has it in that month, otherwise "01".
    void ResetDates(std::chrono::year_month_day today);

    // Rebuilds the day list for the selected year and month. The selected day
    // stays when the month has it, otherwise "01" is selected.
    void RebuildDays();

private:
    void FillDays(int year, int month, int preferredDay);
};

} // namespace talvane
