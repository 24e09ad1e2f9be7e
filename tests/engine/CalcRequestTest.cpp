/*
 * Drives a whole calculation from the entries' texts to the outcome, with the current moment held
 * fixed. The tests follow the order of the steps: height, weight, BMI, its message, then the
 * life-span estimate. Each failure must leave the later results empty and keep the earlier ones. A
 * refused entry is reported in the entries object, a failure while calculating in the outcome's
 * Error.
 */
#include "engine/CalcRequest.h"
#include "engine/DateValue.h"

#include <gtest/gtest.h>

namespace talvane {
namespace {

using namespace std::chrono;

// A fixed noon keeps the expected dates and remaining days the same on whatever day the tests run.
const double kNow = MomentValue({2025y / January / 1, hours{12}});

// entries is taken by reference because the tests read Rejected, Warning and WeightRead from it
// after the call.
TCalcOutcome Request(TEntryTexts& entries, TBirthDateTexts birthDate = {"1990", "05", "20"},
                     TSelections selections = {}, std::string separator = ".") {
    return CalculateRequest({entries, selections, std::move(birthDate), kNow, std::move(separator)});
}

TEST(CalculateRequest, FullResultWithTheDefaults) {
    TEntryTexts entries("175", "70");
    const TCalcOutcome outcome = Request(entries);
    EXPECT_EQ(entries.Rejected, TEntry::None);
    EXPECT_EQ(outcome.Bmi, 22.86);
    EXPECT_EQ(outcome.BmiMessage, "您的BMI值:22.86,体质:正常范围");
    ASSERT_TRUE(outcome.Estimate);
    // 98 years of 365 days from 20 May 1990 end 25 leap days short of the birthday, on 25 April
    // 2088. That is 23125 days after the midnight before kNow, hence 23124 whole ones from its
    // noon.
    EXPECT_EQ(outcome.Estimate->DieDateText, "2088年04月25日 享年98岁");
    EXPECT_EQ(outcome.Estimate->TimeLeftText, "759月,或者23124天");
    EXPECT_EQ(outcome.Error, "");
}

TEST(CalculateRequest, ARejectedHeightLeavesTheWeightUnread) {
    // Both texts are invalid, so a warning about the height shows that it is read first.
    TEntryTexts entries("", "abc");
    const TCalcOutcome outcome = Request(entries);
    EXPECT_EQ(entries.Rejected, TEntry::Height);
    EXPECT_EQ(entries.Warning, "无效的数值");
    EXPECT_FALSE(entries.WeightRead);
    EXPECT_EQ(outcome.Bmi, 0);
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_FALSE(outcome.Estimate);
    TEntryTexts tooTall("300", "");
    Request(tooTall);
    EXPECT_EQ(tooTall.Warning, "身高不在正常范围内");
    EXPECT_FALSE(tooTall.WeightRead);
}

TEST(CalculateRequest, ARejectedWeight) {
    TEntryTexts entries("175", "abc");
    const TCalcOutcome outcome = Request(entries);
    EXPECT_EQ(entries.Rejected, TEntry::Weight);
    EXPECT_EQ(entries.Warning, "无效的体重数值");
    EXPECT_EQ(outcome.Bmi, 0);
    TEntryTexts zero("175", "0");
    Request(zero);
    EXPECT_EQ(zero.Warning, "体重不在正常范围内");
}

// Both entries are accepted, but 0.01 kg at 2.5 m is 0.0016, which rounds to 0.
TEST(CalculateRequest, ABmiOfZeroShowsNothing) {
    TEntryTexts entries("250", "0.01");
    const TCalcOutcome outcome = Request(entries);
    EXPECT_EQ(entries.Rejected, TEntry::None);
    EXPECT_EQ(outcome.Bmi, 0);
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_FALSE(outcome.Estimate);
    EXPECT_EQ(outcome.Error, "");
}

TEST(CalculateRequest, AConversionErrorComesAfterTheBmiMessage) {
    TEntryTexts entries("175", "70");
    const TCalcOutcome outcome = Request(entries, {"2015", "02", "29"});
    EXPECT_EQ(outcome.BmiMessage, "您的BMI值:22.86,体质:正常范围");
    EXPECT_FALSE(outcome.Estimate);
    EXPECT_EQ(outcome.Error, "'2015-02-29' is not a valid date and time");
}

TEST(CalculateRequest, AnOverflowEndsItBeforeTheMessage) {
    TEntryTexts entries("1e-152", "250");
    const TCalcOutcome outcome = Request(entries);
    // The height passes as an entry; it is the division that fails.
    EXPECT_EQ(entries.Rejected, TEntry::None);
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_EQ(outcome.Error, "Floating point overflow");
}

TEST(CalculateRequest, UnderACommaLocale) {
    TEntryTexts entries("1,75e2", "70", ",");
    // With a comma as separator "1,75e2" reads as 175, and the message uses the comma too.
    EXPECT_EQ(Request(entries, {"1990", "05", "20"}, {}, ",").BmiMessage, "您的BMI值:22,86,体质:正常范围");
    TEntryTexts dotted("175.0", "70", ",");
    Request(dotted, {"1990", "05", "20"}, {}, ",");
    EXPECT_EQ(dotted.Warning, "无效的数值");
}

TEST(CalculateRequest, SelectionsReachTheLifeSpan) {
    TEntryTexts entries("150", "90"); // BMI 40
    const TCalcOutcome outcome = Request(entries, {"1915", "01", "01"}, {0, 2, 0});
    ASSERT_TRUE(outcome.Estimate);
    EXPECT_EQ(outcome.Estimate->Years, 65);
    // 65 years of 365 days from 1 January 1915 fall 16 leap days short of 1 January 1980.
    EXPECT_EQ(outcome.Estimate->DieDateText, "1979年12月16日 享年65岁");
}

} // namespace
} // namespace talvane
