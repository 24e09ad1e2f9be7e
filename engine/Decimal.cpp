#include "engine/Decimal.h"

#include "engine/CharConv.h"
#include "engine/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

namespace talvane {
namespace {

// Exponent digits stop counting here: 10^15 over- or underflows any number
// whose text fits in memory, and int64 arithmetic on it cannot overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

// The number lies in [10^(order-1), 10^order).
std::int64_t Order(const TDecimal& number) {
    return static_cast<std::int64_t>(number.Digits.size()) + number.Exponent;
}

// A natural number in base 10^9, least significant limb first.
using TLimbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimbBase = 1'000'000'000;

TLimbs PowerOfTwo(int exponent) {
    TLimbs limbs{1};
    // 29 bits at a time: a limb times 2^29 plus a carry stays within 64 bits.
    for (; exponent > 0; exponent -= 29) {
        const int bits = std::min(exponent, 29);
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = (std::uint64_t{limb} << bits) + carry;
            limb = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    return limbs;
}

// a - b for a >= b.
TLimbs Difference(TLimbs a, const TLimbs& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::int64_t limb =
            std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
        borrow = limb < 0 ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(limb + borrow * kLimbBase);
    }
    while (a.size() > 1 && a.back() == 0)
        a.pop_back();
    return a;
}

std::string DecimalDigits(const TLimbs& limbs) {
    std::string digits = std::to_string(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        const std::string limb = std::to_string(*it);
        digits.append(9 - limb.size(), '0').append(limb);
    }
    return digits;
}

// The 80-bit extended format's largest value is 2^16384 - 2^16320, with an
// odd mantissa: from its half ulp on, 2^16384 - 2^16319, a number rounds (ties
// to even) beyond it. That threshold is an integer of 4933 digits, the last
// one not 0. It is computed here, not read back with from_chars<long double>,
// which stops at the double range on MinGW.
constexpr std::int64_t kExtendedOverflowOrder = 4933;

const std::string& ExtendedOverflowDigits() {
    static const std::string digits =
        DecimalDigits(Difference(PowerOfTwo(16384), PowerOfTwo(16319)));
    return digits;
}

bool BeyondExtended(const TDecimal& number) {
    const std::int64_t order = Order(number);
    if (order != kExtendedOverflowOrder) return order > kExtendedOverflowOrder;
    // Same order, and neither has trailing zeros: the digit strings compare as the numbers do.
    return number.Digits.compare(ExtendedOverflowDigits()) >= 0;
}

// Adds one unit in the last place; a run of 9s carries and may add a digit in front.
void RoundUp(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Drops the trailing zeros and returns how many there were.
std::int64_t DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    const std::size_t kept = last == std::string::npos ? 0 : last + 1;
    const auto dropped = static_cast<std::int64_t>(digits.size() - kept);
    digits.resize(kept);
    return dropped;
}

// The 15 significant digits in which a finite x is shown: |x| correctly
// rounded to 18 digits, then that digit string to 15 on its first dropped
// digit. Zero, either sign, gives the empty number.
TDecimal Shortened(double x) {
    TDecimal number;
    if (x == 0) return number;
    number.Negative = x < 0;

    // "d.ddddddddddddddddde±x…"
    char buffer[32];
    const auto written = ScientificText17(buffer, buffer + sizeof buffer, std::fabs(x));
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, buffer + 19);
    const char* exponentText = buffer + 20 + (buffer[20] == '+' ? 1 : 0);
    std::int64_t exponent = 0; // of the first digit
    std::from_chars(exponentText, written.ptr, exponent);

    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) RoundUp(digits);
    if (digits.size() > 15) {
        digits.pop_back();
        ++exponent;
    }
    exponent -= 14 - DropTrailingZeros(digits);
    number.Digits = std::move(digits);
    number.Exponent = exponent;
    return number;
}

// The rounding decides on the digits ValueText shows; NaN and the infinities
// have none and fail as their text would fail to read.
TDecimal ShortenedFinite(double x) {
    if (!std::isfinite(x)) throw EConvertError::NotAFloat(ValueText(x));
    return Shortened(x);
}

// |number| × 10^n rounded half away from zero, as integer digits without
// leading zeros, "" for 0. A finite double keeps the exponent within a few hundred.
std::string ScaledDigits(const TDecimal& number, int n) {
    std::string scaled = number.Digits;
    const std::int64_t shift = number.Exponent + n;
    if (shift >= 0) {
        if (!scaled.empty()) scaled.append(static_cast<std::size_t>(shift), '0');
    } else if (const std::int64_t keep = static_cast<std::int64_t>(scaled.size()) + shift;
               keep < 0) {
        scaled.clear(); // even the first dropped digit is a leading zero
    } else {
        const bool up = scaled[static_cast<std::size_t>(keep)] >= '5';
        scaled.resize(static_cast<std::size_t>(keep));
        if (up) RoundUp(scaled);
    }
    return scaled;
}

} // namespace

std::optional<TDecimal> TryParseDecimal(std::string_view text, std::string_view separator) {
    TDecimal number;
    std::size_t i = SkipSpaces(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.Negative = text[i++] == '-';

    const std::size_t integerBegin = i;
    i = SkipDigits(text, i);
    const std::string_view integerDigits = text.substr(integerBegin, i - integerBegin);
    std::string_view fractionDigits;
    const bool hasSeparator = text.substr(i).starts_with(separator);
    if (hasSeparator) {
        i += separator.size();
        const std::size_t fractionBegin = i;
        i = SkipDigits(text, i);
        fractionDigits = text.substr(fractionBegin, i - fractionBegin);
    }
    if (integerDigits.empty() && !hasSeparator) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
        if (negativeExponent) exponent = -exponent;
    }
    if (SkipSpaces(text, i) != text.size()) return std::nullopt;

    std::string digits;
    digits.reserve(integerDigits.size() + fractionDigits.size());
    digits.append(integerDigits).append(fractionDigits);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return number; // zero, with its sign
    const auto last = digits.find_last_not_of('0');
    number.Digits = digits.substr(first, last - first + 1);
    number.Exponent = exponent - static_cast<std::int64_t>(fractionDigits.size()) +
                      static_cast<std::int64_t>(digits.size() - 1 - last);

    if (BeyondExtended(number)) return std::nullopt;
    return number;
}

TDecimal ParseDecimal(std::string_view text, std::string_view separator) {
    if (auto number = TryParseDecimal(text, separator)) return *std::move(number);
    throw EConvertError::NotAFloat(text);
}

std::optional<double> NearestDouble(const TDecimal& number) {
    using Limits = std::numeric_limits<double>;
    // Orders far outside the range are decided without converting, which
    // keeps a text of a million digits cheap.
    constexpr std::int64_t kMaxOrder = Limits::max_exponent10 + 1;
    constexpr std::int64_t kZeroOrder = Limits::min_exponent10 - Limits::digits10 - 2;
    const double zero = number.Negative ? -0.0 : 0.0;
    const std::int64_t order = Order(number);
    if (number.Digits.empty() || order < kZeroOrder) return zero;
    if (order > kMaxOrder) return std::nullopt;

    const std::string text = number.Digits + 'e' + std::to_string(number.Exponent);
    double value{};
    const auto [end, error] = ParseDouble(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (order > 0) return std::nullopt;
        return zero;
    }
    return number.Negative ? -value : value;
}

std::string ValueText(double x, std::string_view separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    if (x == 0) return "0";

    const TDecimal number = Shortened(x);
    const std::string& digits = number.Digits;
    const auto k = static_cast<std::int64_t>(digits.size());
    const std::int64_t E = Order(number); // |x| = 0.d1…dk × 10^E

    std::string text = x < 0 ? "-" : "";
    if (E > 15 || E < -3) {
        text += digits[0];
        if (k > 1) text.append(separator).append(digits, 1);
        text.append("E").append(std::to_string(E - 1));
    } else if (E <= 0) {
        text.append("0").append(separator).append(static_cast<std::size_t>(-E), '0').append(digits);
    } else if (k <= E) {
        text.append(digits).append(static_cast<std::size_t>(E - k), '0');
    } else {
        const auto integerDigits = static_cast<std::size_t>(E);
        text.append(digits, 0, integerDigits).append(separator).append(digits, integerDigits);
    }
    return text;
}

std::string FormatDecimals(int n, double x, std::string_view separator) {
    const TDecimal number = ShortenedFinite(x);
    std::string scaled = ScaledDigits(number, n);

    const bool negative = number.Negative && !scaled.empty();
    const auto decimals = static_cast<std::size_t>(n);
    if (scaled.size() < decimals) scaled.insert(0, decimals - scaled.size(), '0');
    const std::size_t integerDigits = scaled.size() - decimals;
    std::string text = negative ? "-" : "";
    text.append(scaled, 0, integerDigits).append(separator).append(scaled, integerDigits);
    return text;
}

double RoundDecimals(int n, double x) {
    const TDecimal number = ShortenedFinite(x);
    TDecimal rounded;
    rounded.Digits = ScaledDigits(number, n);
    rounded.Negative = number.Negative && !rounded.Digits.empty();
    if (!rounded.Digits.empty()) rounded.Exponent = DropTrailingZeros(rounded.Digits) - n;

    const auto value = NearestDouble(rounded);
    if (!value) throw EOverflow();
    return *value;
}

} // namespace talvane
