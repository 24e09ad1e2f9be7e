#include "engine/Bmi.h"

#include "engine/Errors.h"

#include <cmath>
#include <limits>

namespace talvane {
namespace {

// The quotient is evaluated with the x87's 64-bit mantissa on Linux and
// Windows, which also needs the precision control at 64 bits, as GCC's
// start-up on Linux and MinGW's on Windows leave it (MSVC's long double is a
// double, which this rejects); the engine tests check it at run time. In
// WebAssembly long double is IEEE binary128: a quotient may differ in its
// last bit, but the double it rounds to, and so every BMI, category and
// text, is the same (checked over all entries of two decimals up to 250).
#if defined(__wasm__)
static_assert(std::numeric_limits<long double>::digits == 113,
              "the BMI quotient is evaluated in binary128 (WebAssembly's long double)");
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "the BMI quotient is evaluated with a 64-bit mantissa (x87 extended)");
#endif

struct TBmiBand {
    double Low; // included, except for the normal band
    const char* Category;
    int Score;
};

constexpr TBmiBand kBands[] = {
    {40, "非常严重肥胖", -10},
    {30, "严重肥胖", -7},
    {27, "中度肥胖", -5},
    {24, "肥胖前期", -3},
};
constexpr TBmiBand kNormal = {18.5, "正常范围", 3};
constexpr TBmiBand kUnderweight = {0, "体重过低", -5};

// What the message says round the value and the category.
constexpr char kMessageBefore[] = "您的BMI值:";
constexpr char kMessageBetween[] = ",体质:";

const TBmiBand& BandOf(double bmi) {
    for (const TBmiBand& band : kBands)
        if (bmi >= band.Low) return band;
    return bmi > kNormal.Low ? kNormal : kUnderweight;
}

double CheckedDouble(long double x) {
    const auto d = static_cast<double>(x);
    if (std::isinf(d)) throw EOverflow();
    return d;
}

} // namespace

double BmiFromMeasures(double height, double weight) {
    const double quotient = CheckedDouble(weight / (static_cast<long double>(height) * height));
    return RoundDecimals(2, CheckedDouble(quotient * 10000.0));
}

std::string BmiCategory(double bmi) {
    return BandOf(bmi).Category;
}

int BmiScore(double bmi) {
    return BandOf(bmi).Score;
}

std::string BmiMessageText(double bmi, std::string_view separator) {
    return kMessageBefore + ValueText(bmi, separator) + kMessageBetween + BmiCategory(bmi);
}

std::vector<std::string_view> BmiTexts() {
    std::vector<std::string_view> texts = {kMessageBefore, kMessageBetween, kNormal.Category,
                                           kUnderweight.Category};
    for (const TBmiBand& band : kBands)
        texts.push_back(band.Category);
    return texts;
}

} // namespace talvane
