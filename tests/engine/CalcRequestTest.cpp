#include "engine/CalcRequest.h"
#include "engine/DateValue.h"

#include <gtest/gtest.h>

namespace talvane {
namespace {

using namespace std::chrono;

TCalcInput Input(std::string height, std::string weight) {
    TCalcInput input;
    input.HeightText = std::move(height);
    input.WeightText = std::move(weight);
    input.BirthDate = {"1990", "05", "20"};
    input.Now = MomentValue({2025y / January / 1, hours{12}});
    return input;
}

TEST(CalculateRequest, FullResultWithTheDefaults) {
    const TCalcOutcome outcome = CalculateRequest(Input("175", "70"));
    EXPECT_EQ(outcome.Rejected, TEntry::None);
    EXPECT_EQ(outcome.Bmi, 22.86);
    EXPECT_EQ(outcome.BmiMessage, "您的BMI值:22.86,体质:正常范围");
    ASSERT_TRUE(outcome.Estimate);
    EXPECT_EQ(outcome.Estimate->DieDateText, "2088年04月25日 享年98岁");
    EXPECT_EQ(outcome.Estimate->TimeLeftText, "759月,或者23124天");
    EXPECT_EQ(outcome.Error, "");
}

TEST(CalculateRequest, ARejectedHeightLeavesTheWeightUnexamined) {
    const TCalcOutcome outcome = CalculateRequest(Input("", "abc"));
    EXPECT_EQ(outcome.Rejected, TEntry::Height);
    EXPECT_EQ(outcome.Warning, "无效的数值");
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_FALSE(outcome.Estimate);
    EXPECT_EQ(CalculateRequest(Input("300", "")).Warning, "身高不在正常范围内");
}

TEST(CalculateRequest, ARejectedWeight) {
    const TCalcOutcome outcome = CalculateRequest(Input("175", "abc"));
    EXPECT_EQ(outcome.Rejected, TEntry::Weight);
    EXPECT_EQ(outcome.Warning, "无效的体重数值");
    EXPECT_EQ(CalculateRequest(Input("175", "0")).Warning, "体重不在正常范围内");
}

TEST(CalculateRequest, ABmiOfZeroShowsNothing) {
    const TCalcOutcome outcome = CalculateRequest(Input("250", "0.01"));
    EXPECT_EQ(outcome.Rejected, TEntry::None);
    EXPECT_EQ(outcome.Bmi, 0);
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_FALSE(outcome.Estimate);
    EXPECT_EQ(outcome.Error, "");
}

TEST(CalculateRequest, AConversionErrorComesAfterTheBmiMessage) {
    TCalcInput input = Input("175", "70");
    input.BirthDate = {"2015", "02", "29"};
    const TCalcOutcome outcome = CalculateRequest(input);
    EXPECT_EQ(outcome.BmiMessage, "您的BMI值:22.86,体质:正常范围");
    EXPECT_FALSE(outcome.Estimate);
    EXPECT_EQ(outcome.Error, "'2015-02-29' is not a valid date and time");
}

TEST(CalculateRequest, AnOverflowEndsItBeforeTheMessage) {
    const TCalcOutcome outcome = CalculateRequest(Input("1e-152", "250"));
    EXPECT_EQ(outcome.Rejected, TEntry::None);
    EXPECT_EQ(outcome.BmiMessage, "");
    EXPECT_EQ(outcome.Error, "Floating point overflow");
}

TEST(CalculateRequest, UnderACommaLocale) {
    TCalcInput input = Input("1,75e2", "70");
    input.Separator = ",";
    const TCalcOutcome outcome = CalculateRequest(input);
    EXPECT_EQ(outcome.BmiMessage, "您的BMI值:22,86,体质:正常范围");
    input.HeightText = "175.0";
    EXPECT_EQ(CalculateRequest(input).Warning, "无效的数值");
}

TEST(CalculateRequest, SelectionsReachTheLifeSpan) {
    TCalcInput input = Input("150", "90"); // BMI 40
    input.Selections = {0, 2, 0};
    input.BirthDate = {"1915", "01", "01"};
    const TCalcOutcome outcome = CalculateRequest(input);
    ASSERT_TRUE(outcome.Estimate);
    EXPECT_EQ(outcome.Estimate->Years, 65);
    EXPECT_EQ(outcome.Estimate->DieDateText, "1979年12月16日 享年65岁");
}

} // namespace
} // namespace talvane
