#include "engine/Decimal.h"

#include "engine/Errors.h"
#include "tests/engine/ThrowsWithMessage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace talvane {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

// --- ParseDecimal: the entry syntax --------------------------------------------------------

struct SyntaxCase {
    const char* Text;
    const char* Separator;
    bool Reads;
    double Value; // when read, its nearest double
};

std::ostream& operator<<(std::ostream& out, const SyntaxCase& c) {
    return out << "«" << c.Text << "» with «" << c.Separator << "»";
}

class ParseDecimalSyntax : public testing::TestWithParam<SyntaxCase> {};

TEST_P(ParseDecimalSyntax, ReadsOrFails) {
    const SyntaxCase& c = GetParam();
    const auto number = TryParseDecimal(c.Text, c.Separator);
    ASSERT_EQ(number.has_value(), c.Reads) << "«" << c.Text << "»";
    if (c.Reads) {
        EXPECT_EQ(NearestDouble(*number), c.Value) << "«" << c.Text << "»";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalSyntax, testing::Values(
    SyntaxCase{"170", ".", true, 170},
    SyntaxCase{" 170 ", ".", true, 170},
    SyntaxCase{"   170", ".", true, 170},
    SyntaxCase{"+170", ".", true, 170},
    SyntaxCase{"-170", ".", true, -170},
    SyntaxCase{"1.7e2", ".", true, 170},
    SyntaxCase{"1.7E+2", ".", true, 170},
    SyntaxCase{"17000e-2", ".", true, 170},
    SyntaxCase{"170.", ".", true, 170},
    SyntaxCase{".", ".", true, 0},
    SyntaxCase{"5.", ".", true, 5},
    SyntaxCase{".5", ".", true, 0.5},
    SyntaxCase{"5e", ".", true, 5},
    SyntaxCase{"5E-", ".", true, 5},
    SyntaxCase{"-.e", ".", true, 0},
    SyntaxCase{"0012.3400", ".", true, 12.34},
    SyntaxCase{"1,7e2", ",", true, 170},
    SyntaxCase{",5", ",", true, 0.5},
    SyntaxCase{"", ".", false, 0},
    SyntaxCase{" ", ".", false, 0},
    SyntaxCase{"+", ".", false, 0},
    SyntaxCase{"-", ".", false, 0},
    SyntaxCase{"e5", ".", false, 0},
    SyntaxCase{"170cm", ".", false, 0},
    SyntaxCase{"1,70", ".", false, 0},
    SyntaxCase{"1.70", ",", false, 0},
    SyntaxCase{"1,700.5", ".", false, 0},
    SyntaxCase{"17 0", ".", false, 0},
    SyntaxCase{"- 170", ".", false, 0},
    SyntaxCase{"+-170", ".", false, 0},
    SyntaxCase{"\t170", ".", false, 0},
    SyntaxCase{"170\t", ".", false, 0},
    SyntaxCase{"1.2.3", ".", false, 0},
    SyntaxCase{"1e2.5", ".", false, 0},
    SyntaxCase{"1e2e3", ".", false, 0},
    SyntaxCase{"０", ".", false, 0},         // full-width digit
    SyntaxCase{"１７０", ".", false, 0},
    SyntaxCase{"170\n", ".", false, 0},
    SyntaxCase{"0x10", ".", false, 0},
    SyntaxCase{"inf", ".", false, 0},
    SyntaxCase{"nan", ".", false, 0},
    SyntaxCase{"1e4933", ".", false, 0},  // beyond the extended range
    SyntaxCase{"1e99999999999999999999999", ".", false, 0},
    SyntaxCase{"1e-99999999999999999999999", ".", true, 0}
));
// clang-format on

TEST(ParseDecimal, FailsBeyondTheExtendedRange) {
    EXPECT_TRUE(TryParseDecimal("1.1e4932")); // the largest extended is about 1.19e4932
    EXPECT_FALSE(TryParseDecimal("1.2e4932"));
    EXPECT_TRUE(TryParseDecimal("-1.1e4932"));
    EXPECT_FALSE(TryParseDecimal("-1.2e4932"));
}

TEST(ParseDecimal, KeepsTheDigitsExactly) {
    EXPECT_EQ(ParseDecimal("0012.3400e1"), (TDecimal{false, "1234", -1}));
    EXPECT_EQ(ParseDecimal("-1500"), (TDecimal{true, "15", 2}));
    EXPECT_EQ(ParseDecimal("0.000"), (TDecimal{false, "", 0}));
    EXPECT_EQ(ParseDecimal("-0"), (TDecimal{true, "", 0}));
    EXPECT_EQ(ParseDecimal("22,8571428571429", ","), (TDecimal{false, "228571428571429", -13}));
}

TEST(ParseDecimal, FailureIsAConvertErrorNamingTheWholeText) {
    EXPECT_THROW_MSG(ParseDecimal(" 170cm"), EConvertError,
                     "' 170cm' is not a valid floating point value");
    EXPECT_THROW_MSG(ParseDecimal("1.2e4932"), EConvertError,
                     "'1.2e4932' is not a valid floating point value");
}

TEST(ParseDecimal, HugeTextsStayLinear) {
    const std::string ones(1 << 20, '1');
    EXPECT_FALSE(TryParseDecimal(ones)); // about 10^1048576: beyond the extended range
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(NearestDouble(ParseDecimal(tiny)), 0.0);
    const std::string padded = "1" + std::string(1 << 20, ' ');
    EXPECT_EQ(NearestDouble(ParseDecimal(padded)), 1.0);
    const std::string longFraction = "1." + std::string(1 << 20, '3');
    EXPECT_EQ(NearestDouble(ParseDecimal(longFraction)), 1.0 + 1.0 / 3);
}

// --- NearestDouble ------------------------------------------------------------------------

TEST(NearestDouble, RoundsToTheNearestAndKnowsTheRange) {
    EXPECT_EQ(NearestDouble(ParseDecimal("250.00000000000001")), 250.0);
    EXPECT_EQ(NearestDouble(ParseDecimal("250.0001")), 250.0001);
    EXPECT_EQ(NearestDouble(ParseDecimal("1e-400")), 0.0);
    EXPECT_EQ(NearestDouble(ParseDecimal("4.9e-324")), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(NearestDouble(ParseDecimal("1.7976931348623157e308")), kMax);
    EXPECT_FALSE(NearestDouble(ParseDecimal("1.7976931348623159e308")));
    EXPECT_FALSE(NearestDouble(ParseDecimal("1e400")));
    EXPECT_FALSE(NearestDouble(ParseDecimal("-1e400")));
    EXPECT_TRUE(std::signbit(*NearestDouble(ParseDecimal("-0"))));
    EXPECT_TRUE(std::signbit(*NearestDouble(ParseDecimal("-1e-400"))));
}

// --- ValueText ----------------------------------------------------------------------------

struct TextCase {
    double X;
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.Text;
}

class ValueTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(ValueTextCases, WritesTheText) {
    EXPECT_EQ(ValueText(GetParam().X), GetParam().Text) << GetParam().X;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ValueTextCases, testing::Values(
    TextCase{22.5, "22.5"},
    TextCase{24, "24"},
    TextCase{0.5, "0.5"},
    TextCase{0.0001, "0.0001"},
    TextCase{0.00001, "1E-5"},
    TextCase{0.00012345, "0.00012345"},
    TextCase{1500, "1500"},
    TextCase{1e15, "1E15"},
    TextCase{999999999999999, "999999999999999"},
    TextCase{999999999999999.9, "1E15"},         // the carry adds a digit
    TextCase{1.5e20, "1.5E20"},
    TextCase{123456789012345678.0, "1.23456789012346E17"},
    TextCase{22.857142857142858, "22.8571428571429"},
    TextCase{99.99999999999996, "100"},
    TextCase{23.999999999999996, "24"},
    TextCase{-3.25, "-3.25"},
    TextCase{0.1, "0.1"},
    TextCase{1.0 / 3, "0.333333333333333"},
    TextCase{2.0 / 3, "0.666666666666667"},
    TextCase{0.0, "0"},
    TextCase{-0.0, "0"},
    TextCase{kMax, "1.79769313486232E308"},
    TextCase{-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"},
    // 18 digits give "…966500": the second rounding goes up, although the
    // exact value lies below the half of the 15th digit.
    TextCase{179.6568596599665, "179.656859659967"},
    TextCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
    TextCase{kInf, "INF"},
    TextCase{-kInf, "-INF"}
));
// clang-format on

TEST(ValueText, UsesTheSeparatorGiven) {
    EXPECT_EQ(ValueText(22.5, ","), "22,5");
    EXPECT_EQ(ValueText(1.5e20, ","), "1,5E20");
    EXPECT_EQ(ValueText(0.0001, ","), "0,0001");
    EXPECT_EQ(ValueText(1500, ","), "1500");
}

// --- FormatDecimals and RoundDecimals ------------------------------------------------------

struct RoundCase {
    double X;
    const char* Text; // with the pattern "#.00"
    double Rounded;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& c) {
    return out << c.Text;
}

class RoundDecimalsCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalsCases, DecidesOnTheDecimalText) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(FormatDecimals(2, c.X), c.Text) << c.X;
    EXPECT_EQ(RoundDecimals(2, c.X), c.Rounded) << c.X;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RoundDecimalsCases, testing::Values(
    RoundCase{22.857142857142858, "22.86", 22.86},
    RoundCase{22.125, "22.13", 22.13},
    RoundCase{0.285, ".29", 0.29},
    RoundCase{1.005, "1.01", 1.01},
    RoundCase{99.995, "100.00", 100},
    RoundCase{23.999999999999996, "24.00", 24},
    RoundCase{0.0016, ".00", 0},
    RoundCase{22.5, "22.50", 22.5},
    RoundCase{0.5, ".50", 0.5},
    RoundCase{0.004, ".00", 0},
    RoundCase{0.005, ".01", 0.01},
    RoundCase{0.00001, ".00", 0},
    RoundCase{0, ".00", 0},
    RoundCase{-22.125, "-22.13", -22.13},
    RoundCase{-0.004, ".00", 0},
    RoundCase{1e20, "100000000000000000000.00", 1e20},
    RoundCase{1.5e-10, ".00", 0}
));
// clang-format on

TEST(RoundDecimals, OtherCountsOfDecimals) {
    EXPECT_EQ(FormatDecimals(1, 0.05), ".1");
    EXPECT_EQ(FormatDecimals(3, 2.0005), "2.001");
    EXPECT_EQ(FormatDecimals(3, 0.0005), ".001");
    EXPECT_EQ(FormatDecimals(4, 0.0001), ".0001");
    EXPECT_EQ(RoundDecimals(1, 9.96), 10.0);
}

TEST(FormatDecimals, UsesTheSeparatorGiven) {
    EXPECT_EQ(FormatDecimals(2, 22.857142857142858, ","), "22,86");
    EXPECT_EQ(FormatDecimals(2, 0.5, ","), ",50");
}

// The rounding works on ValueText's 15 digits: …966500 (the 18-digit value
// rounded) goes up at the 12th decimal although the double lies below the half.
TEST(RoundDecimals, DecidesOnTheFifteenDigitsShown) {
    EXPECT_EQ(FormatDecimals(12, 179.6568596599665), "179.656859659967");
    EXPECT_EQ(FormatDecimals(13, 179.6568596599665), "179.6568596599670");
    EXPECT_EQ(FormatDecimals(11, 179.6568596599665), "179.65685965997");
    EXPECT_EQ(RoundDecimals(12, 179.6568596599665), 179.656859659967);
}

TEST(RoundDecimals, NegativeNumbersRoundingToZeroGivePositiveZero) {
    EXPECT_FALSE(std::signbit(RoundDecimals(2, -0.004)));
    EXPECT_FALSE(std::signbit(RoundDecimals(2, -0.0)));
    EXPECT_EQ(FormatDecimals(2, -0.0), ".00");
    EXPECT_EQ(RoundDecimals(2, -0.005), -0.01);
}

TEST(RoundDecimals, OverflowWhenTheRoundedNumberPassesTheLargestDouble) {
    // 1.79769313486232E308 > 1.7976931348623157e308
    EXPECT_THROW_MSG(RoundDecimals(2, kMax), EOverflow, "Floating point overflow");
    EXPECT_THROW_MSG(RoundDecimals(1, -kMax), EOverflow, "Floating point overflow");
    EXPECT_EQ(FormatDecimals(1, kMax), "179769313486232" + std::string(294, '0') + ".0");
    EXPECT_EQ(RoundDecimals(2, 1e308), 1e308);
    EXPECT_EQ(RoundDecimals(2, 1.7976931348623e308), 1.7976931348623e308);
}

struct NonFiniteCase {
    double X;
    const char* Message;
};

std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) {
    return out << c.X;
}

class NonFiniteNumbers : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteNumbers, AreConvertErrorsNamingTheirText) {
    const NonFiniteCase& c = GetParam();
    EXPECT_THROW_MSG(RoundDecimals(2, c.X), EConvertError, c.Message);
    EXPECT_THROW_MSG(FormatDecimals(2, c.X), EConvertError, c.Message);
    EXPECT_THROW_MSG(FormatDecimals(1, c.X, ","), EConvertError, c.Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NonFiniteNumbers, testing::Values(
    NonFiniteCase{std::numeric_limits<double>::quiet_NaN(), "'NAN' is not a valid floating point value"},
    NonFiniteCase{-std::numeric_limits<double>::quiet_NaN(), "'NAN' is not a valid floating point value"},
    NonFiniteCase{kInf, "'INF' is not a valid floating point value"},
    NonFiniteCase{-kInf, "'-INF' is not a valid floating point value"}
));
// clang-format on

} // namespace
} // namespace talvane
