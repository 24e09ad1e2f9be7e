// Number text: the syntax of the entries (ParseDecimal), the text in which a
// number is shown (ValueText) and decimal rounding (RoundDecimals). They work
// on decimal digits with correctly rounded conversions, never through
// printf/strtod, so the C locale never enters. The decimal separator is an
// argument: one non-empty text, the locale's as the window passes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvane {

inline constexpr std::string_view kDefaultSeparator = ".";

// An exact decimal number as read from a text: ±Digits × 10^Exponent.
// Digits has neither leading nor trailing zeros, and is empty for zero.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;

    friend bool operator==(const TDecimal&, const TDecimal&) = default;
};

// The entry syntax: leading spaces, a sign, digits with at most one separator
// (at least a digit or the separator), an optional exponent whose digits may
// be missing, trailing spaces, nothing else. Only character 32 counts as a
// space. Fails (nullopt) on any other text and on a number that rounds (ties
// to even) beyond the largest 80-bit extended value, about 1.19e4932. Linear
// in the length of the text.
std::optional<TDecimal> TryParseDecimal(std::string_view text,
                                        std::string_view separator = kDefaultSeparator);

// TryParseDecimal, throwing EConvertError "'<text>' is not a valid floating point value".
TDecimal ParseDecimal(std::string_view text, std::string_view separator = kDefaultSeparator);

// The double nearest to the number (ties to even); nullopt when it rounds
// beyond the largest finite double. A number too small for a double gives ±0.
std::optional<double> NearestDouble(const TDecimal& number);

// At most 15 significant digits: |x| is first rounded to 18 significant digits
// (ties to even, on the exact binary value), then that digit string to 15
// (first dropped digit 5..9 rounds up, with carries). No trailing zeros; the
// exponent form ("1.5E20", "1E-5") only from 10^15 on and below 0.0001.
// NaN and the infinities give "NAN", "INF" and "-INF".
std::string ValueText(double x, std::string_view separator = kDefaultSeparator);

// x written with the pattern "#." and n zeros (n >= 1): the digits of
// ValueText(x) rounded to n decimals, half away from zero; no integer digits
// when the integer part is 0 (".50"); "-" only before a non-zero result.
// Throws EConvertError for NaN and the infinities.
std::string FormatDecimals(int n, double x, std::string_view separator = kDefaultSeparator);

// The double nearest to FormatDecimals(n, x): 22.857142857142858 gives 22.86,
// 1.005 gives 1.01 (the decision is made on the 15-digit text, not on the
// double just below the half). Throws EOverflow when the rounded number is
// beyond the largest finite double, EConvertError for NaN and the infinities
// ("'NAN' is not a valid floating point value", likewise 'INF' and '-INF').
double RoundDecimals(int n, double x);

} // namespace talvane
