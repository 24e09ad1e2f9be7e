// The body-mass index: computed from a valid height and weight, rounded to two
// decimals, and placed in one of six bands that give its category and the
// years it adds to or takes from the life span.
#pragma once

#include "engine/Decimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvane {

// weight / height² × 10000 (height in cm, weight in kg, both valid entries):
// the quotient in extended precision, rounded to a double, times 10000,
// rounded to a double, then RoundDecimals(2, …). 0 when it rounds to 0.
// Throws EOverflow ("Floating point overflow") for heights below about 1e-151.
double BmiFromMeasures(double height, double weight);

// The band of a rounded BMI, tested from the top: 40 or more, 30, 27, 24 (each
// bound included), above 18.5; everything else (18.5 itself too) is the lowest.
std::string BmiCategory(double bmi);
int BmiScore(double bmi);

// "您的BMI值:22.86,体质:正常范围": ASCII colons and comma, no spaces.
std::string BmiMessageText(double bmi, std::string_view separator = kDefaultSeparator);

// Every text the message is made of besides its number: the categories and
// the words round them (what the fonts of a page must hold).
std::vector<std::string_view> BmiTexts();

} // namespace talvane
