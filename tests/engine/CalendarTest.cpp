/*
 * Checks the calendar rules and the three linked lists from which a birth date is picked. Leap
 * years, month lengths and valid dates are compared with tables and with a rule written out here.
 * For the lists, ResetDates fills all three and selects a date in 2015, and RebuildDays then
 * refits the days to the year and month selected. The tests change the selected indexes directly
 * and call RebuildDays themselves, as it does not run on its own.
 */
#include "engine/Calendar.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace talvane {
namespace {

using namespace std::chrono;

// 1900 and 2100 divide by 100 but not by 400 and so are common years; 2000 divides by 400 and is a
// leap year.
TEST(Calendar, LeapYears) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2016));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2015));
}

TEST(Calendar, DaysOfMonth) {
    EXPECT_EQ(DaysOfMonth(2000, 2), 29);
    EXPECT_EQ(DaysOfMonth(2015, 2), 28);
    EXPECT_EQ(DaysOfMonth(2016, 2), 29);
    EXPECT_EQ(DaysOfMonth(2020, 4), 30);
    EXPECT_EQ(DaysOfMonth(1900, 2), 28);
    EXPECT_EQ(DaysOfMonth(2015, 1), 31);
    EXPECT_EQ(DaysOfMonth(2015, 12), 31);
}

// The rule written out, independently of the library's calendar.
TEST(Calendar, DaysOfMonthOverAllYears) {
    constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long total = 0;
    int leapYears = 0;
    for (int y = 1; y <= 9999; ++y) {
        const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        // ASSERT ends the test at the first wrong year instead of reporting thousands of them.
        ASSERT_EQ(IsLeapYear(y), leap) << y;
        leapYears += leap ? 1 : 0;
        for (int m = 1; m <= 12; ++m) {
            const int days = kCommonYear[m - 1] + (m == 2 && leap ? 1 : 0);
            ASSERT_EQ(DaysOfMonth(y, m), days) << y << "-" << m;
            total += days;
        }
    }
    // Of 9999 years, 2499 divide by 4; less the 99 that divide by 100, plus the 24 that divide by
    // 400, that makes 2424.
    EXPECT_EQ(leapYears, 2424);
    // 9999 × 365 = 3,649,635, and the 2424 leap days bring it to 3,652,059.
    EXPECT_EQ(total, 3'652'059); // 0001-01-01 to 10000-01-01
}

struct DateCase {
    int Year, Month, Day;
    bool Valid;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c) {
    return out << c.Year << "-" << c.Month << "-" << c.Day;
}

class ValidDates : public testing::TestWithParam<DateCase> {};

// The table takes each part just past both its ends. Like 257, -255 would turn into 1 if it were
// cut to a byte, so the range has to be tested on the full int.
TEST_P(ValidDates, YearsOneTo9999AndTheDaysOfTheMonth) {
    const DateCase& c = GetParam();
    EXPECT_EQ(IsValidDate(c.Year, c.Month, c.Day), c.Valid);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ValidDates, testing::Values(
    DateCase{2015, 6, 30, true},
    DateCase{2015, 6, 31, false},
    DateCase{2015, 1, 31, true},
    DateCase{2015, 12, 31, true},
    DateCase{2016, 2, 29, true},
    DateCase{2015, 2, 29, false},
    DateCase{2000, 2, 29, true},
    DateCase{1900, 2, 29, false},
    DateCase{1, 1, 1, true},
    DateCase{9999, 12, 31, true},
    DateCase{0, 1, 1, false},
    DateCase{10000, 1, 1, false},
    DateCase{-1, 1, 1, false},
    DateCase{2015, 0, 1, false},
    DateCase{2015, 13, 1, false},
    DateCase{2015, 1, 0, false},
    DateCase{2015, 1, 32, false},
    DateCase{2015, 257, 1, false},  // would be month 1 in a byte
    DateCase{2015, 1, 257, false},  // would be day 1 in a byte
    DateCase{2015, -255, 1, false},
    DateCase{2015, 1, -255, false}
));
// clang-format on

TEST(Calendar, ItemTexts) {
    // Padded to two digits, while longer numbers stay whole.
    EXPECT_EQ(ItemText(1), "01");
    EXPECT_EQ(ItemText(9), "09");
    EXPECT_EQ(ItemText(10), "10");
    EXPECT_EQ(ItemText(31), "31");
    EXPECT_EQ(ItemText(2015), "2015");
}

// The expected list from first to last, both included. It is built with ItemText, whose own format
// the ItemTexts test pins down.
std::vector<std::string> Numbered(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n)
        items.push_back(ItemText(n));
    return items;
}

TEST(BirthDateLists, ResetFillsAllThreeLists) {
    TBirthDateLists lists;
    lists.ResetDates(2024y / March / 15);
    EXPECT_EQ(lists.Year.Items, Numbered(1915, 2020));
    // The list starts at 1915, so index 100 is 2015, whatever year today is in.
    EXPECT_EQ(lists.Year.ItemIndex, 100);
    EXPECT_EQ(lists.Year.Text(), "2015");
    EXPECT_EQ(lists.Month.Items, Numbered(1, 12));
    EXPECT_EQ(lists.Month.Text(), "03");
    EXPECT_EQ(lists.Day.Items, Numbered(1, 31));
    EXPECT_EQ(lists.Day.Text(), "15");
}

struct ResetCase {
    year_month_day Today;
    const char* Month;
    int Days;
    const char* Day;
};

std::ostream& operator<<(std::ostream& out, const ResetCase& c) {
    return out << static_cast<int>(c.Today.year()) << "-" << static_cast<unsigned>(c.Today.month())
               << "-" << static_cast<unsigned>(c.Today.day());
}

class ResetDates : public testing::TestWithParam<ResetCase> {};

// The day list is as long as the month is in 2015, and today's day is selected if that list has
// it.
TEST_P(ResetDates, SelectsTodaysMonthAndDayIn2015) {
    const ResetCase& c = GetParam();
    TBirthDateLists lists;
    lists.ResetDates(c.Today);
    EXPECT_EQ(lists.Year.Text(), "2015");
    EXPECT_EQ(lists.Month.Text(), c.Month);
    EXPECT_EQ(static_cast<int>(lists.Day.Items.size()), c.Days);
    EXPECT_EQ(lists.Day.Text(), c.Day);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ResetDates, testing::Values(
    ResetCase{2024y / March / 15, "03", 31, "15"},
    ResetCase{2025y / January / 1, "01", 31, "01"},
    ResetCase{2025y / April / 30, "04", 30, "30"},
    ResetCase{2026y / December / 31, "12", 31, "31"},
    ResetCase{2025y / February / 28, "02", 28, "28"},
    // A leap February builds the list for 2015, the year shown, so 2015-02-29
    // is never offered; the 29th falls back to the 1st.
    ResetCase{2024y / February / 10, "02", 28, "10"},
    ResetCase{2024y / February / 29, "02", 28, "01"}
));
// clang-format on

TEST(BirthDateLists, ResetAfterPicksStartsAgain) {
    TBirthDateLists lists;
    lists.ResetDates(2025y / June / 10);
    // Leaves the lists at February 1915 with 28 days, so that a reset which kept anything of them
    // would fail the checks for June.
    lists.Year.ItemIndex = 0;
    lists.Month.ItemIndex = 1;
    lists.RebuildDays();
    lists.ResetDates(2025y / June / 10);
    EXPECT_EQ(lists.Year.Text(), "2015");
    EXPECT_EQ(lists.Month.Text(), "06");
    EXPECT_EQ(lists.Day.Items.size(), 30u);
    EXPECT_EQ(lists.Day.Text(), "10");
}

// Days is the length of the list after the pick, and Selected the day text it then shows.
struct RebuildCase {
    int Year, Month, Day; // selected before the pick
    int PickedYear, PickedMonth;
    int Days;
    const char* Selected;
};

std::ostream& operator<<(std::ostream& out, const RebuildCase& c) {
    return out << c.Year << "-" << c.Month << "-" << c.Day << " to " << c.PickedYear << "-"
               << c.PickedMonth;
}

class RebuildDays : public testing::TestWithParam<RebuildCase> {};

// Selects year, month and day as a user would, each pick rebuilding the days.
void Pick(TBirthDateLists& lists, int year, int month) {
    lists.Year.ItemIndex = year - kFirstYear;
    lists.Month.ItemIndex = month - 1;
    lists.RebuildDays();
}

TEST_P(RebuildDays, KeepsTheDayOrFallsBackToTheFirst) {
    const RebuildCase& c = GetParam();
    TBirthDateLists lists;
    // The lists are empty until a reset, and an index needs items to point at.
    lists.ResetDates(2025y / January / 1);
    Pick(lists, c.Year, c.Month);
    // Set after the first pick, once the list has that month's length: the 31st exists only when
    // January's days are in place.
    lists.Day.ItemIndex = c.Day - 1;
    // From 31 January 2016 to February the list shrinks to 29 days and the selection goes to "01",
    // not to the last day; from 30 April to May the 30th stays.
    Pick(lists, c.PickedYear, c.PickedMonth);
    EXPECT_EQ(lists.Day.Items, Numbered(1, c.Days));
    EXPECT_EQ(lists.Day.Text(), c.Selected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RebuildDays, testing::Values(
    RebuildCase{2016, 1, 31, 2016, 2, 29, "01"},
    RebuildCase{2016, 2, 29, 2015, 2, 28, "01"},
    RebuildCase{2016, 2, 28, 2015, 2, 28, "28"},
    RebuildCase{2015, 4, 30, 2015, 5, 31, "30"},
    RebuildCase{2015, 5, 31, 2015, 4, 30, "01"},
    RebuildCase{2015, 2, 28, 2016, 2, 29, "28"},
    RebuildCase{1915, 1, 1, 2020, 12, 31, "01"}
));
// clang-format on

TEST(BirthDateLists, EveryYearAndMonthGetsItsDays) {
    TBirthDateLists lists;
    // Starting on the 31st makes the very first February force the fall back to the 1st.
    lists.ResetDates(2025y / January / 31);
    for (int y = kFirstYear; y <= kLastYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            Pick(lists, y, m);
            const int days = DaysOfMonth(y, m);
            ASSERT_EQ(lists.Day.Items, Numbered(1, days)) << y << "-" << m;
            // Whatever the month before left selected, the index must point into the new list: at
            // least 0 and below its length.
            ASSERT_GE(lists.Day.ItemIndex, 0);
            ASSERT_LT(lists.Day.ItemIndex, days);
        }
}

// With no year or month to go by, the day list stays empty and its text is blank.
TEST(BirthDateLists, RebuildBeforeAnyResetChangesNothing) {
    TBirthDateLists lists;
    lists.RebuildDays();
    EXPECT_TRUE(lists.Day.Items.empty());
    EXPECT_EQ(lists.Day.Text(), "");
}

} // namespace
} // namespace talvane
