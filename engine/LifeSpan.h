// The life-span estimate: from the BMI score and the three selections to a
// span in whole years, from the birth-date texts to the date of death, and
// the two result texts. Plain values in and out; nothing is remembered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvane {

// An item of the sex, state-of-mind or smoking list and the years it adds.
struct TChoice {
    const char* Item;
    int Years;
};

inline constexpr int kBaseYears = 90;

// The items in list order: the window fills its lists from these, and the
// estimate reads the selected indexes.
inline constexpr TChoice kSexChoices[] = {{"男", 0}, {"女", 5}};
inline constexpr TChoice kMindChoices[] = {{"一般", 0}, {"乐观", 5}, {"悲观", -10}, {"伤感", -5}};
inline constexpr TChoice kSmokeChoices[] = {{"吸烟", -5}, {"不吸烟", 0}};

// Zero-based indexes of the selected items; the defaults of a reset.
struct TSelections {
    int Sex = 0;   // "男"
    int Mind = 1;  // "乐观"
    int Smoke = 1; // "不吸烟"
};

// The selected texts of the year, month and day lists: "1990", "05", "20".
struct TBirthDateTexts {
    std::string Year, Month, Day;
};

inline constexpr int kDaysPerLifeYear = 365; // leap days are not counted
inline constexpr double kDaysPerMonth = 30.4375;

// 90 + bmiScore + the years of the sex, the state of mind and smoking: 65 to
// 103. An index outside its list adds nothing.
int CalcLifeYears(int bmiScore, const TSelections& selections);

// How the span was made, a line each: the base by sex, the BMI band, the
// state of mind and smoking with their signed years, then the total:
// "性别(男):90岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:98岁".
std::string LifeSpanExplanation(double bmi, const TSelections& selections);

// year + "-" + month + "-" + day.
std::string BirthDateText(const TBirthDateTexts& texts);

// Exactly digits "-" digits "-" digits forming a valid date (years 1 to 9999);
// otherwise EConvertError "'<text>' is not a valid date and time".
double ParseBirthDate(std::string_view text);

// birth + years × 365 days.
double CalcDeathDate(double birth, int years);

// "2088年04月25日 享年98岁".
std::string DeathDateText(double death, int years);

// |a − b| in days, and in months of 30.4375 days, truncated toward zero.
int WholeDaysBetween(double a, double b);
int WholeMonthsBetween(double a, double b);

// "759月,或者23124天".
std::string TimeLeftText(double death, double now);

// What a valid BMI leads to.
struct TDeathEstimate {
    int Years = 0;
    double Birth = 0, Death = 0; // date values: ParseBirthDate, CalcDeathDate
    std::string Explanation;     // LifeSpanExplanation
    std::string DieDateText;
    std::string TimeLeftText;
};

// The steps after the BMI message: life span, birth date, date of death and
// the two texts. Throws EConvertError when the birth date does not exist.
TDeathEstimate EstimateDeath(double bmi, const TSelections& selections,
                             const TBirthDateTexts& birthDate, double now);

// Every text the explanation, the date of death and the time left are made
// of besides their numbers and the BMI's category: the words, the marks and
// the lists' items (what the fonts of a page must hold).
std::vector<std::string_view> LifeSpanTexts();

} // namespace talvane
