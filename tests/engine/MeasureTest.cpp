/*
 * Feeds typed texts to CheckHeight and CheckWeight and compares the number and the warning each
 * gives back. One table serves both checks, because a text must read as the same value in either
 * and differ just in the wording of its warning. The builders Valid, Invalid and OutOfRange turn a
 * text into a table row, and the tests after the table cover a comma as separator and texts of a
 * mebibyte.
 */
#include "engine/Measure.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace talvane {
namespace {

struct EntryCase {
    std::string Text;
    double Height;          // 0 when rejected
    const char* HeightText; // warning, "" when valid
    const char* WeightText;
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    if (c.Text.size() > 40) return out << c.Text.size() << " characters";
    out << "«";
    for (const char ch : c.Text) {
        // The cast matters where char is signed: the bytes of UTF-8 text are negative there and
        // would pass for control characters, so the full-width digits would print as escapes.
        if (static_cast<unsigned char>(ch) < ' ')
            out << "\\x" << std::hex << int(ch) << std::dec;
        else
            out << ch;
    }
    return out << "»";
}

constexpr const char* kBadHeight = "无效的数值";
constexpr const char* kHeightRange = "身高不在正常范围内";
constexpr const char* kBadWeight = "无效的体重数值";
constexpr const char* kWeightRange = "体重不在正常范围内";

EntryCase Valid(std::string text, double value) {
    return {std::move(text), value, "", ""};
}
EntryCase Invalid(std::string text) {
    return {std::move(text), 0, kBadHeight, kBadWeight};
}
EntryCase OutOfRange(std::string text) {
    return {std::move(text), 0, kHeightRange, kWeightRange};
}

class EntryChecks : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryChecks, BothEntriesWithTheirOwnTexts) {
    const EntryCase& c = GetParam();
    const TMeasureResult height = CheckHeight(c.Text);
    // Exact equality, with no tolerance: the smallest rows differ by one rounding step, such as
    // 4.9e-324 against 0.
    EXPECT_EQ(height.Value, c.Height);
    EXPECT_EQ(height.Message, c.HeightText);
    const TMeasureResult weight = CheckWeight(c.Text);
    EXPECT_EQ(weight.Value, c.Height);
    EXPECT_EQ(weight.Message, c.WeightText);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EntryChecks, testing::Values(
    Invalid(""),
    Invalid("   "),
    Invalid("\t\r\n"),
    Invalid(std::string(3, '\0')),
    Valid(" 170 ", 170),
    Valid("+170", 170),
    Valid("1.7e2", 170),
    Valid("1.7E+2", 170),
    Valid("170.", 170),
    Valid("175", 175),
    Invalid("170cm"),
    Invalid("1,70"),
    Invalid("17 0"),
    Invalid("- 170"),
    Invalid("\t170"),
    Invalid("170\t"),
    Invalid("１７０"),
    Invalid("abc"),
    // The characters either side of the digits.
    Invalid("17:0"),
    Invalid("5:7-7-08"),
    Invalid("17/0"),
    Invalid(":"),
    Invalid("/"),
    Valid("190", 190),
    Valid("109.0", 109),
    OutOfRange("0"),
    OutOfRange("-170"),
    OutOfRange("."),
    OutOfRange("-0"),
    Valid("250", 250),
    OutOfRange("250.0001"),
    Valid("250.00000000000001", 250),
    Invalid("1e400"),
    OutOfRange("1e-400"),
    Invalid("1e5000"),
    Valid("4.9e-324", 4.9e-324),
    // Half the least double rounds to 0, past the exponent's shortcut.
    OutOfRange("2.4703282292062327e-324"),
    Valid("2.4703282292062328e-324", 4.9e-324),
    Valid("0.01", 0.01)
));
// clang-format on

TEST(EntryChecks, TakeTheSeparatorOfTheLocale) {
    EXPECT_EQ(CheckHeight("1,7e2", ",").Value, 170);
    EXPECT_EQ(CheckHeight("172,5", ",").Value, 172.5);
    EXPECT_EQ(CheckHeight("172.5", ",").Message, kBadHeight);
    EXPECT_EQ(CheckHeight("", ",").Message, kBadHeight);
    EXPECT_EQ(CheckWeight(" \t ", ",").Message, kBadWeight);
}

TEST(EntryChecks, HugeTexts) {
    // 1,048,576 sevens are a number far beyond the largest double, about 1.8e308, so the text
    // counts as no number, like 1e400, and not as out of range.
    const std::string mib(1 << 20, '7');
    EXPECT_EQ(CheckHeight(mib).Message, kBadHeight);
    EXPECT_EQ(CheckWeight(std::string(1 << 20, ' ')).Message, kBadWeight);
    EXPECT_EQ(CheckWeight(std::string(1 << 20, 'x')).Message, kBadWeight);
    EXPECT_EQ(CheckHeight("1" + std::string(1 << 20, '0')).Message, kBadHeight);
    // Too small is judged otherwise than too large: this value underflows to 0, and 0 is a number
    // outside the range, as in the table's 1e-400.
    EXPECT_EQ(CheckHeight("0." + std::string(1 << 20, '0') + "1").Message, kHeightRange);
    EXPECT_EQ(CheckHeight(std::string(1 << 20, ' ') + "170").Value, 170);
}

} // namespace
} // namespace talvane
