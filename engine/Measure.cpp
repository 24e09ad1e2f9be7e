#include "engine/Measure.h"

namespace talvane {
namespace {

struct TMeasureTexts {
    const char* Invalid;
    const char* OutOfRange;
};

constexpr TMeasureTexts kHeightTexts = {"无效的数值", "身高不在正常范围内"};
constexpr TMeasureTexts kWeightTexts = {"无效的体重数值", "体重不在正常范围内"};

// A blank text needs no test of its own: holding neither a digit nor the
// separator, it does not read.
TMeasureResult CheckMeasure(std::string_view text, std::string_view separator,
                            const TMeasureTexts& texts) {
    const auto number = TryParseDecimal(text, separator);
    const auto value = number ? NearestDouble(*number) : std::nullopt;
    if (!value) return {0, texts.Invalid};
    if (!(*value > 0 && *value <= kMeasureLimit)) return {0, texts.OutOfRange};
    return {*value, {}};
}

} // namespace

TMeasureResult CheckHeight(std::string_view text, std::string_view separator) {
    return CheckMeasure(text, separator, kHeightTexts);
}

TMeasureResult CheckWeight(std::string_view text, std::string_view separator) {
    return CheckMeasure(text, separator, kWeightTexts);
}

std::vector<std::string_view> MeasureTexts() {
    return {kHeightTexts.Invalid, kHeightTexts.OutOfRange, kWeightTexts.Invalid,
            kWeightTexts.OutOfRange};
}

} // namespace talvane
