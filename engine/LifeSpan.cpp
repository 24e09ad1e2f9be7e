#include "engine/LifeSpan.h"

#include "engine/Bmi.h"
#include "engine/Calendar.h"
#include "engine/DateValue.h"
#include "engine/Errors.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace talvane {
namespace {

// A run of at least one digit from text[i], or -1. Numbers beyond any date
// part saturate instead of overflowing.
int ReadNumber(std::string_view text, std::size_t& i) {
    const std::size_t begin = i;
    int number = 0;
    // The cap keeps the next step within int, at most 100 000 × 10 + 9. Digits past it are still
    // consumed, so the cursor ends after the whole run.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min(number * 10 + (text[i] - '0'), 100'000);
    return i == begin ? -1 : number;
}

bool ReadDash(std::string_view text, std::size_t& i) {
    if (i >= text.size() || text[i] != '-') return false;
    ++i;
    return true;
}

// The list's item at index; outside the list, an unnamed item adding nothing.
TChoice ChoiceOf(std::span<const TChoice> choices, int index) {
    if (index >= 0 && index < static_cast<int>(choices.size()))
        return choices[static_cast<std::size_t>(index)];
    // A Mind index of 7 thus prints "心态():0岁" and leaves the total unchanged.
    return {"", 0};
}

// The words the explanation, the date of death and the time left are made of.
constexpr char kSexWord[] = "性别", kBmiWord[] = "体质", kMindWord[] = "心态",
               kSmokeWord[] = "抽烟", kTotalWord[] = "合计:", kItemOpen[] = "(",
               kItemClose[] = "):", kYears[] = "岁", kLineEnd[] = "\n";
constexpr char kYearWord[] = "年", kMonthWord[] = "月", kDayAndAge[] = "日 享年",
               kMonthsOr[] = "月,或者", kDaysWord[] = "天";

std::string SignedYears(int years) {
    // The minus comes from to_string and zero stays bare: 5, 0 and -10 give "+5", "0" and "-10".
    return (years > 0 ? "+" : "") + std::to_string(years);
}

} // namespace

int CalcLifeYears(int bmiScore, const TSelections& selections) {
    return kBaseYears + ChoiceOf(kSexChoices, selections.Sex).Years + bmiScore +
           ChoiceOf(kMindChoices, selections.Mind).Years +
           ChoiceOf(kSmokeChoices, selections.Smoke).Years;
}

std::string LifeSpanExplanation(double bmi, const TSelections& selections) {
    const TChoice sex = ChoiceOf(kSexChoices, selections.Sex);
    const TChoice mind = ChoiceOf(kMindChoices, selections.Mind);
    const TChoice smoke = ChoiceOf(kSmokeChoices, selections.Smoke);
    const auto line = [](const char* what, const std::string& item, const std::string& years) {
        return std::string(what) + kItemOpen + item + kItemClose + years + kYears + kLineEnd;
    };
    // The sex line includes the base, so it has no sign: "女" shows 95. The total takes the same
    // score and list years as the lines above it, so they add up to it.
    return line(kSexWord, sex.Item, std::to_string(kBaseYears + sex.Years)) +
           line(kBmiWord, BmiCategory(bmi), SignedYears(BmiScore(bmi))) +
           line(kMindWord, mind.Item, SignedYears(mind.Years)) +
           line(kSmokeWord, smoke.Item, SignedYears(smoke.Years)) + kTotalWord +
           std::to_string(CalcLifeYears(BmiScore(bmi), selections)) + kYears;
}

std::string BirthDateText(const TBirthDateTexts& texts) {
    return texts.Year + "-" + texts.Month + "-" + texts.Day;
}

double ParseBirthDate(std::string_view text) {
    using namespace std::chrono;
    std::size_t i = 0;
    const int y = ReadNumber(text, i);
    const int m = ReadDash(text, i) ? ReadNumber(text, i) : -1;
    const int d = ReadDash(text, i) ? ReadNumber(text, i) : -1;
    // A missing dash or number leaves -1 in its part. For "1990" the cursor is already at the end,
    // so only IsValidDate can reject the -1 month and day. The unsigned casts below rely on this
    // check.
    if (i != text.size() || !IsValidDate(y, m, d)) throw EConvertError::NotADate(text);
    return EncodeDate(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)});
}

double CalcDeathDate(double birth, int years) {
    // From 1990-05-20, 98 years add 35 770 days and reach 2088-04-25, 25 leap days short of the
    // birthday.
    return birth + years * kDaysPerLifeYear;
}

std::string DeathDateText(double death, int years) {
    const auto date = DecodeDate(death);
    return PaddedNumber(static_cast<int>(date.year()), 4) + kYearWord +
           PaddedNumber(static_cast<int>(static_cast<unsigned>(date.month())), 2) + kMonthWord +
           PaddedNumber(static_cast<int>(static_cast<unsigned>(date.day())), 2) + kDayAndAge +
           std::to_string(years) + kYears;
}

int WholeDaysBetween(double a, double b) {
    // A date already past counts the days since it, without a sign. From noon to the next midnight
    // is 0.5, which gives 0.
    return static_cast<int>(std::trunc(std::fabs(a - b)));
}

int WholeMonthsBetween(double a, double b) {
    // Months and days are two readings of one gap, not parts to add: 23 124 / 30.4375 is about
    // 759.7, so 759.
    return static_cast<int>(std::trunc(std::fabs(a - b) / kDaysPerMonth));
}

std::string TimeLeftText(double death, double now) {
    return std::to_string(WholeMonthsBetween(death, now)) + kMonthsOr +
           std::to_string(WholeDaysBetween(death, now)) + kDaysWord;
}

std::vector<std::string_view> LifeSpanTexts() {
    // The views point at constants with static storage, so they outlive the call. "+" is listed
    // because SignedYears writes it as its own literal.
    std::vector<std::string_view> texts = {
        kSexWord, kBmiWord,  kMindWord,  kSmokeWord, kTotalWord, kItemOpen, kItemClose, kYears,
        kLineEnd, kYearWord, kMonthWord, kDayAndAge, kMonthsOr,  kDaysWord, "+",
    };
    for (const std::span<const TChoice> choices :
         {std::span<const TChoice>(kSexChoices), std::span<const TChoice>(kMindChoices),
          std::span<const TChoice>(kSmokeChoices)})
        for (const TChoice& choice : choices)
            texts.push_back(choice.Item);
    return texts;
}

TDeathEstimate EstimateDeath(double bmi, const TSelections& selections,
                             const TBirthDateTexts& birthDate, double now) {
    TDeathEstimate estimate;
    estimate.Years = CalcLifeYears(BmiScore(bmi), selections);
    estimate.Explanation = LifeSpanExplanation(bmi, selections);
    estimate.Birth = ParseBirthDate(BirthDateText(birthDate));
    estimate.Death = CalcDeathDate(estimate.Birth, estimate.Years);
    estimate.DieDateText = DeathDateText(estimate.Death, estimate.Years);
    estimate.TimeLeftText = TimeLeftText(estimate.Death, now);
    return estimate;
}

} // namespace talvane
