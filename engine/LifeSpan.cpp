#include "engine/LifeSpan.h"

#include "engine/Bmi.h"
#include "engine/Calendar.h"
#include "engine/DateValue.h"
#include "engine/Errors.h"

#include <algorithm>
#include <cmath>

namespace talvane {
namespace {

// A run of at least one digit from text[i], or -1. Numbers beyond any date
// part saturate instead of overflowing.
int ReadNumber(std::string_view text, std::size_t& i) {
    const std::size_t begin = i;
    int number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min(number * 10 + (text[i] - '0'), 100'000);
    return i == begin ? -1 : number;
}

bool ReadDash(std::string_view text, std::size_t& i) {
    if (i >= text.size() || text[i] != '-') return false;
    ++i;
    return true;
}

std::string Padded(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

} // namespace

int CalcLifeYears(int bmiScore, const TSelections& selections) {
    int years = 90 + bmiScore;
    if (selections.Sex == 1) years += 5;
    switch (selections.Mind) {
    case 1: years += 5; break;
    case 2: years -= 10; break;
    case 3: years -= 5; break;
    default: break;
    }
    if (selections.Smoke == 0) years -= 5;
    return years;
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
    if (i != text.size() || !IsValidDate(y, m, d)) throw EConvertError::NotADate(text);
    return EncodeDate(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)});
}

double CalcDeathDate(double birth, int years) { return birth + years * kDaysPerLifeYear; }

std::string DeathDateText(double death, int years) {
    const auto date = DecodeDate(death);
    return Padded(static_cast<int>(date.year()), 4) + "年" +
           Padded(static_cast<int>(static_cast<unsigned>(date.month())), 2) + "月" +
           Padded(static_cast<int>(static_cast<unsigned>(date.day())), 2) + "日 享年" +
           std::to_string(years) + "岁";
}

int WholeDaysBetween(double a, double b) { return static_cast<int>(std::trunc(std::fabs(a - b))); }

int WholeMonthsBetween(double a, double b) {
    return static_cast<int>(std::trunc(std::fabs(a - b) / kDaysPerMonth));
}

std::string TimeLeftText(double death, double now) {
    return std::to_string(WholeMonthsBetween(death, now)) + "月,或者" +
           std::to_string(WholeDaysBetween(death, now)) + "天";
}

TDeathEstimate EstimateDeath(double bmi, const TSelections& selections,
                             const TBirthDateTexts& birthDate, double now) {
    TDeathEstimate estimate;
    estimate.Years = CalcLifeYears(BmiScore(bmi), selections);
    const double birth = ParseBirthDate(BirthDateText(birthDate));
    estimate.Death = CalcDeathDate(birth, estimate.Years);
    estimate.DieDateText = DeathDateText(estimate.Death, estimate.Years);
    estimate.TimeLeftText = TimeLeftText(estimate.Death, now);
    return estimate;
}

} // namespace talvane
