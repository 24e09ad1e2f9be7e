/*
 * Checks the BMI calculation from measures to value, message and score. One table runs whole cases
 * through all three functions, and a second feeds values straight to the category and score to pin
 * each band's edges. The remaining tests cover the precision of long double, the decimal separator
 * and the overflow error.
 */
#include "engine/Bmi.h"

#include "engine/Errors.h"
#include "tests/engine/ThrowsWithMessage.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace talvane {
namespace {

struct BmiCase {
    double Height, Weight;
    double Bmi;
    const char* Message; // "" when the BMI is 0
    int Score;
};

// GoogleTest prints a failing case's parameter through this operator.
std::ostream& operator<<(std::ostream& out, const BmiCase& c) {
    return out << c.Height << " cm " << c.Weight << " kg";
}

class BmiFromEntries : public testing::TestWithParam<BmiCase> {};

// Heights are in centimetres and the result is rounded to hundredths: 70 kg at 175 cm is 70 /
// 1.75² = 22.857, so 22.86. At 250 cm, 0.032 kg gives 0.00512 and rounds up to 0.01.
TEST_P(BmiFromEntries, BmiMessageAndScore) {
    const BmiCase& c = GetParam();
    const double bmi = BmiFromMeasures(c.Height, c.Weight);
    EXPECT_EQ(bmi, c.Bmi);
    // A BMI rounded to 0 has no message or score to compare; the table's entries for it are
    // placeholders.
    if (bmi > 0) {
        EXPECT_EQ(BmiMessageText(bmi), c.Message);
        EXPECT_EQ(BmiScore(bmi), c.Score);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BmiFromEntries, testing::Values(
    BmiCase{175, 70, 22.86, "您的BMI值:22.86,体质:正常范围", 3},
    BmiCase{200, 90, 22.5, "您的BMI值:22.5,体质:正常范围", 3},
    BmiCase{200, 74, 18.5, "您的BMI值:18.5,体质:体重过低", -5},
    BmiCase{160, 46, 17.97, "您的BMI值:17.97,体质:体重过低", -5},
    BmiCase{100, 24, 24, "您的BMI值:24,体质:肥胖前期", -3},
    BmiCase{200, 88.5, 22.13, "您的BMI值:22.13,体质:正常范围", 3},
    BmiCase{170, 78, 26.99, "您的BMI值:26.99,体质:肥胖前期", -3},
    BmiCase{100, 27, 27, "您的BMI值:27,体质:中度肥胖", -5},
    BmiCase{180, 97.2, 30, "您的BMI值:30,体质:严重肥胖", -7},
    BmiCase{150, 90, 40, "您的BMI值:40,体质:非常严重肥胖", -10},
    BmiCase{100, 0.5, 0.5, "您的BMI值:0.5,体质:体重过低", -5},
    BmiCase{250, 0.01, 0, "", 0},
    BmiCase{250, 0.03, 0, "", 0},                // 0.0048: below the half of a hundredth
    BmiCase{250, 0.032, 0.01, "您的BMI值:0.01,体质:体重过低", -5},
    BmiCase{1, 250, 2500000, "您的BMI值:2500000,体质:非常严重肥胖", -10}
));
// clang-format on

struct BandCase {
    double Bmi;
    const char* Category;
    int Score;
};

std::ostream& operator<<(std::ostream& out, const BandCase& c) {
    return out << c.Bmi;
}

class BmiBands : public testing::TestWithParam<BandCase> {};

// A bound such as 24 or 30 opens the higher band, while 18.5 still counts as underweight and
// normal starts at 18.51.
TEST_P(BmiBands, EachBoundBelongsToTheBandAboveItButNormal) {
    EXPECT_EQ(BmiCategory(GetParam().Bmi), GetParam().Category) << GetParam().Bmi;
    EXPECT_EQ(BmiScore(GetParam().Bmi), GetParam().Score) << GetParam().Bmi;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BmiBands, testing::Values(
    BandCase{1000, "非常严重肥胖", -10},
    BandCase{40, "非常严重肥胖", -10},
    BandCase{39.99, "严重肥胖", -7},
    BandCase{30, "严重肥胖", -7},
    BandCase{29.99, "中度肥胖", -5},
    BandCase{27, "中度肥胖", -5},
    BandCase{26.99, "肥胖前期", -3},
    BandCase{24, "肥胖前期", -3},
    BandCase{23.99, "正常范围", 3},
    BandCase{18.51, "正常范围", 3},
    BandCase{18.5, "体重过低", -5},
    BandCase{18.49, "体重过低", -5},
    BandCase{0.01, "体重过低", -5}
));
// clang-format on

// The x87 precision control must keep 64 bits: at 53 (as some Windows
// runtimes set it) 1 + 2^-63 would round to 1, and quotients to double.
TEST(ExtendedPrecision, TheX87KeepsSixtyFourBits) {
    // volatile makes the addition happen at run time; a sum folded by the compiler would say
    // nothing about the processor's setting.
    volatile long double one = 1;
    volatile long double smallest = std::numeric_limits<long double>::epsilon(); // 2^-63
    EXPECT_NE(one + smallest, one);
}

TEST(BmiMessage, UsesTheSeparatorGiven) {
    EXPECT_EQ(BmiMessageText(22.86, ","), "您的BMI值:22,86,体质:正常范围");
    // A whole number is written without decimals, so the separator does not appear.
    EXPECT_EQ(BmiMessageText(24, ","), "您的BMI值:24,体质:肥胖前期");
}

TEST(BmiFromMeasures, OverflowsForAbsurdlySmallHeights) {
    // The quotient beyond the largest double.
    EXPECT_THROW_MSG(BmiFromMeasures(1e-152, 250), EOverflow, "Floating point overflow");
    EXPECT_THROW_MSG(BmiFromMeasures(5e-155, 0.01), EOverflow, "Floating point overflow");
    // The product stays non-zero in extended.
    EXPECT_THROW_MSG(BmiFromMeasures(4.9e-324, 250), EOverflow, "Floating point overflow");
    // The quotient fits, times 10000 it does not.
    EXPECT_THROW_MSG(BmiFromMeasures(1e-153, 0.05), EOverflow, "Floating point overflow");
    // Just inside the range: the height is 1e-152 m, its square 1e-304, and 250 over that 2.5e306,
    // below the largest double of about 1.8e308.
    EXPECT_EQ(BmiFromMeasures(1e-150, 250), 2.5e306);
}

} // namespace
} // namespace talvane
