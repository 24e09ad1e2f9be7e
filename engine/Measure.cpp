#include "engine/Measure.h"

namespace talvane {
namespace {

struct TMeasureTexts {
    const char* Invalid;
    const char* OutOfRange;
};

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
    return CheckMeasure(text, separator, {"无效的数值", "身高不在正常范围内"});
}

TMeasureResult CheckWeight(std::string_view text, std::string_view separator) {
    return CheckMeasure(text, separator, {"无效的体重数值", "体重不在正常范围内"});
}

} // namespace talvane
