#include "engine/LifeSpan.h"

#include "ThrowsWithMessage.h"
#include "engine/Calendar.h"
#include "engine/DateValue.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace talvane {
namespace {

using namespace std::chrono;

// --- Date values ---------------------------------------------------------------------------

TEST(DateValue, KnownDays) {
    // Pins day 0, so dates before it have negative values. The first and last checks of the range
    // are the ends of years 1 to 9999.
    EXPECT_EQ(EncodeDate(1899y / December / 30), 0);
    EXPECT_EQ(EncodeDate(1899y / December / 31), 1);
    EXPECT_EQ(EncodeDate(1900y / January / 1), 2);
    EXPECT_EQ(EncodeDate(1y / January / 1), -693593);
    EXPECT_EQ(EncodeDate(9999y / December / 31), 2958465);
    EXPECT_EQ(EncodeDate(2025y / January / 1), 45658);
}

// The closed formula of the date value, written out once to check the
// calendar types against it.
int FormulaValue(int y, int m, int d) {
    // The number of full years before y. Each gives 365 days, and the whole-number divisions count
    // their leap days. For 2025-01-01, i is 2024: 738760 + 506 - 20 + 5 + 1 - 693594 = 45658.
    const int i = y - 1;
    int dayOfYear = d;
    for (int month = 1; month < m; ++month)
        dayOfYear += DaysOfMonth(y, month);
    return i * 365 + i / 4 - i / 100 + i / 400 + dayOfYear - 693594;
}

// Walks 3652059 days in order. ASSERT ends the walk at the first wrong day, which would otherwise
// be followed by a flood of failures.
TEST(DateValue, EveryDayOfYears1To9999RoundTrips) {
    // One less than the first day, so that the step check also holds on the first pass.
    double previous = EncodeDate(1y / January / 1) - 1;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DaysOfMonth(y, m); ++d) {
                const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                                          day{static_cast<unsigned>(d)}};
                const double value = EncodeDate(date);
                // Catches gaps and repeats at month and year ends. The formula check after it
                // catches a shift that moves the whole range.
                ASSERT_EQ(value, previous + 1) << y << "-" << m << "-" << d;
                ASSERT_EQ(value, FormulaValue(y, m, d)) << y << "-" << m << "-" << d;
                // The time of day must not change the date. For 1899-12-29 the value is -1 and
                // late evening is -1.999, so dropping the fraction towards zero finds the day on
                // both sides of day 0.
                ASSERT_EQ(DecodeDate(value), date);
                // Before day 0 the time of day counts away from zero too.
                ASSERT_EQ(DecodeDate(value < 0 ? value - 0.999 : value + 0.999), date);
                previous = value;
            }
}

// The comparisons are exact: 13:30 is 48600000 of 86400000 milliseconds, or 0.5625. Adding up
// separately rounded hours and minutes could miss the last bits in the millisecond cases.
TEST(DateValue, MomentCountsTheTimeOfDayToTheMillisecond) {
    const double day = EncodeDate(2025y / January / 1);
    EXPECT_EQ(MomentValue({2025y / January / 1, hours{12}}), day + 0.5);
    EXPECT_EQ(MomentValue({2025y / January / 1, hours{13} + minutes{30}}), day + 0.5625);
    EXPECT_EQ(MomentValue({2025y / January / 1, milliseconds{1}}), day + 1.0 / 86400000);
    EXPECT_EQ(MomentValue(
                  {2025y / January / 1, hours{23} + minutes{59} + seconds{59} + milliseconds{999}}),
              day + 86399999.0 / 86400000);
}

// --- Life span -----------------------------------------------------------------------------

struct YearsCase {
    // Score is the contribution of the BMI class, already worked out; Sex, Mind and Smoke are list
    // positions, and Years is the expected sum.
    int Score, Sex, Mind, Smoke, Years;
};

std::ostream& operator<<(std::ostream& out, const YearsCase& c) {
    return out << c.Score << "/" << c.Sex << "/" << c.Mind << "/" << c.Smoke;
}

class LifeYears : public testing::TestWithParam<YearsCase> {};

// The base is 95 for Sex 1 and 90 otherwise. Mind adds 0, 5, -10 or -5 for positions 0 to 3, and
// Smoke 0 takes off 5. The shortest case is 90 - 10 - 10 - 5 = 65. Positions outside the lists,
// including -1, add nothing.
TEST_P(LifeYears, AddsTheContributions) {
    const YearsCase& c = GetParam();
    EXPECT_EQ(CalcLifeYears(c.Score, {c.Sex, c.Mind, c.Smoke}), c.Years);
}

INSTANTIATE_TEST_SUITE_P(Table, LifeYears,
                         testing::Values(YearsCase{3, 0, 1, 1,
                                                   98}, // the defaults with a normal BMI
                                         YearsCase{3, 1, 1, 1, 103},  // the longest
                                         YearsCase{-10, 0, 2, 0, 65}, // the shortest
                                         YearsCase{0, 0, 0, 1, 90}, YearsCase{-5, 0, 3, 1, 80},
                                         YearsCase{-7, 1, 0, 0, 83}, YearsCase{-3, 0, 9, 1, 87},
                                         // an unknown state of mind adds nothing
                                         YearsCase{0, 2, 4, 2, 90}, // each one past its list
                                         YearsCase{0, 1, 4, 1, 95}, YearsCase{0, 0, 1, 2, 95},
                                         YearsCase{0, -1, -1, -1, 90}));

struct ExplanationCase {
    double Bmi;
    TSelections Selections;
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const ExplanationCase& c) {
    return out << c.Bmi;
}

class Explanations : public testing::TestWithParam<ExplanationCase> {};

// Compares the whole text, so the order of the lines and the missing line break at the end count.
// Gains carry a plus, zero has no sign, and a BMI of exactly 18.5 still falls in the underweight
// class.
TEST_P(Explanations, ListEveryContributionAndTheTotal) {
    EXPECT_EQ(LifeSpanExplanation(GetParam().Bmi, GetParam().Selections), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Explanations,
    testing::Values(
        ExplanationCase{
            22.86,
            {0, 1, 1},
            "性别(男):90岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:98岁"},
        ExplanationCase{
            22.86,
            {1, 1, 1},
            "性别(女):95岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:103岁"},
        ExplanationCase{40,
                        {0, 2, 0},
                        "性别(男):90岁\n体质(非常严重肥胖):-10岁\n心态(悲观):-10岁\n抽烟(吸烟):-"
                        "5岁\n合计:65岁"},
        ExplanationCase{
            18.5,
            {1, 3, 1},
            "性别(女):95岁\n体质(体重过低):-5岁\n心态(伤感):-5岁\n抽烟(不吸烟):0岁\n合计:85岁"},
        ExplanationCase{
            27,
            {0, 0, 0},
            "性别(男):90岁\n体质(中度肥胖):-5岁\n心态(一般):0岁\n抽烟(吸烟):-5岁\n合计:80岁"}));

TEST(LifeSpan, TheEstimateCarriesItsExplanation) {
    const TDeathEstimate estimate = EstimateDeath(30, {1, 0, 1}, {"1990", "05", "20"}, 0);
    EXPECT_EQ(estimate.Explanation,
              "性别(女):95岁\n体质(严重肥胖):-7岁\n心态(一般):0岁\n抽烟(不吸烟):0岁\n合计:88岁");
    EXPECT_EQ(estimate.Years, 88);
    EXPECT_EQ(estimate.Birth, EncodeDate(std::chrono::year{1990} / 5 / 20));
    EXPECT_EQ(estimate.Death, estimate.Birth + 88 * 365);
}

TEST(LifeSpan, BirthDateTextJoinsWithHyphens) {
    EXPECT_EQ(BirthDateText({"1990", "05", "20"}), "1990-05-20");
}

// --- ParseBirthDate ------------------------------------------------------------------------

TEST(ParseBirthDate, ReadsTheFixedForm) {
    EXPECT_EQ(ParseBirthDate("1990-05-20"), EncodeDate(1990y / May / 20));
    EXPECT_EQ(ParseBirthDate("2016-02-29"), EncodeDate(2016y / February / 29));
    EXPECT_EQ(ParseBirthDate("1990-5-2"), EncodeDate(1990y / May / 2));
    EXPECT_EQ(ParseBirthDate("0001-01-01"), EncodeDate(1y / January / 1));
    EXPECT_EQ(ParseBirthDate("9999-12-31"), EncodeDate(9999y / December / 31));
    // Extra leading zeros are accepted, so the fields are judged by their number and not by their
    // length.
    EXPECT_EQ(ParseBirthDate("00002015-0002-00028"), EncodeDate(2015y / February / 28));
}

// Covers wrong form and impossible dates alike. The large numbers guard against overflow:
// 4294967297 is 2^32 + 1 and would turn into year 1 if cut to 32 bits, and 4294967298 would turn
// into month 2.
class ParseBirthDateRejects : public testing::TestWithParam<std::string> {};

TEST_P(ParseBirthDateRejects, WithTheMessageNamingTheText) {
    const std::string& text = GetParam();
    EXPECT_THROW_MSG(ParseBirthDate(text), EConvertError,
                     "'" + text + "' is not a valid date and time");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseBirthDateRejects,
    testing::Values("2015-02-29", "1900-02-29", "", "-", "--", "1990", "1990-05", "1990-05-",
                    "-05-20", "1990--05-20", "1990-05-20-", "1990-05-20-01", " 1990-05-20",
                    "1990-05-20 ", "+1990-05-20", "1990-+05-20", "-1990-05-20", "1990/05/20",
                    "1990.05.20", "1990-05-20\n", "１９９０-05-20", "0-01-01", "0000-01-01",
                    "10000-01-01", "1990-00-10", "1990-13-10", "1990-01-00", "1990-01-32",
                    "1990-04-31", "99999999999999999999-01-01", "1990-99999999999999999999-01",
                    "1990-01-99999999999999999999", "4294967297-01-01", "2015-4294967298-01"));

TEST(ParseBirthDate, TextWithANulIsNotADate) {
    // The length 11 keeps the final NUL in the string. Without it the constructor would stop at
    // the NUL and leave a valid date.
    const std::string text("1990-05-20\0", 11);
    EXPECT_THROW(ParseBirthDate(text), EConvertError);
}

// --- Date of death and time left -----------------------------------------------------------

const double kNow = MomentValue({2025y / January / 1, hours{12}}); // 2025-01-01 12:00:00.000

struct EstimateCase {
    TBirthDateTexts Birth;
    TSelections Selections;
    double Bmi;
    int Years;
    // Holds both the date and the age, as one text.
    const char* DieDate;
    const char* TimeLeft;
};

std::ostream& operator<<(std::ostream& out, const EstimateCase& c) {
    return out << c.DieDate;
}

class WorkedExamples : public testing::TestWithParam<EstimateCase> {};

// In the first row the birth value 33013 plus 98 * 365 = 35770 gives 68783. The moment is 45658.5,
// so 23124.5 days remain: 23124 whole days, and 759 months of 30.4375 days.
TEST_P(WorkedExamples, GiveTheResultTexts) {
    const EstimateCase& c = GetParam();
    const TDeathEstimate estimate = EstimateDeath(c.Bmi, c.Selections, c.Birth, kNow);
    EXPECT_EQ(estimate.Years, c.Years);
    EXPECT_EQ(estimate.DieDateText, c.DieDate);
    EXPECT_EQ(estimate.TimeLeftText, c.TimeLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkedExamples,
    testing::Values(EstimateCase{{"1990", "05", "20"},
                                 {0, 1, 1},
                                 22.86,
                                 98,
                                 "2088年04月25日 享年98岁",
                                 "759月,或者23124天"},
                    // The date of death in the past: the time since, without a sign.
                    EstimateCase{{"1915", "01", "01"},
                                 {0, 2, 0},
                                 40,
                                 65,
                                 "1979年12月16日 享年65岁",
                                 "540月,或者16453天"},
                    EstimateCase{{"2020", "12", "31"},
                                 {1, 1, 1},
                                 22.86,
                                 103,
                                 "2123年12月07日 享年103岁",
                                 "1187月,或者36132天"}));

TEST(DeathDate, AddsThreeHundredSixtyFiveDaysAYear) {
    const double birth = ParseBirthDate("1990-05-20");
    EXPECT_EQ(CalcDeathDate(birth, 98), birth + 35770);
    EXPECT_EQ(DecodeDate(CalcDeathDate(birth, 98)), 2088y / April / 25); // 25 leap days passed
    // The year is padded to four digits. The age is printed as given and need not match the date.
    EXPECT_EQ(DeathDateText(EncodeDate(800y / March / 5), 70), "0800年03月05日 享年70岁");
}

struct TimeLeftCase {
    const char* What;
    // Negative while the death is still ahead, positive once it has passed.
    double NowMinusDeath; // days
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const TimeLeftCase& c) {
    return out << c.What;
}

class TimeLeftBoundaries : public testing::TestWithParam<TimeLeftCase> {};

// Days and months are each cut down from the same exact distance. At 13:30, 31 days before, 31 -
// 0.5625 = 30.4375 days remain, exactly one month; a minute later the month is no longer full,
// though the days still read 30.
TEST_P(TimeLeftBoundaries, TruncateWholeDaysAndMonths) {
    const double death = EncodeDate(2088y / April / 25);
    EXPECT_EQ(TimeLeftText(death, death + GetParam().NowMinusDeath), GetParam().Text);
}

constexpr double kMinute = 1.0 / 1440;

INSTANTIATE_TEST_SUITE_P(
    Table, TimeLeftBoundaries,
    testing::Values(TimeLeftCase{"noon the day before", -0.5, "0月,或者0天"},
                    TimeLeftCase{"noon the day after", 1.5, "0月,或者1天"},
                    TimeLeftCase{"the day itself at midnight", 0, "0月,或者0天"},
                    TimeLeftCase{"13:30, 31 days before", -31 + 0.5625, "1月,或者30天"},
                    TimeLeftCase{"13:31, 31 days before", -31 + 0.5625 + kMinute, "0月,或者30天"},
                    TimeLeftCase{"30.4375 days after", 30.4375, "1月,或者30天"}));

// The distance is taken without a sign before it is cut: 7.5 days give 7 in both directions, and
// 100 / 30.4375 is about 3.29, so 3 months.
TEST(TimeLeft, OrderOfTheArgumentsDoesNotMatter) {
    EXPECT_EQ(WholeDaysBetween(10.5, 3), WholeDaysBetween(3, 10.5));
    EXPECT_EQ(WholeMonthsBetween(100, 0), WholeMonthsBetween(0, 100));
    EXPECT_EQ(WholeMonthsBetween(100, 0), 3);
}

// The reader's error reaches the caller unchanged, quoting the three fields joined with hyphens.
// The empty braces set the selections to their defaults, which have no part in this failure.
TEST(EstimateDeath, AMissingDayIsAConvertError) {
    EXPECT_THROW_MSG(EstimateDeath(22.86, {}, {"2015", "02", "29"}, kNow), EConvertError,
                     "'2015-02-29' is not a valid date and time");
}

} // namespace
} // namespace talvane
