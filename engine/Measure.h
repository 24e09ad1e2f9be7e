// The checks of the height and weight entries: a text in, a measurement or
// the text of the warning out. The window shows the warning; nothing here
// throws, whatever the text.
#pragma once

#include "engine/Decimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvane {

// Valid measurements lie above 0 and not above this, for both entries.
inline constexpr double kMeasureLimit = 250;

struct TMeasureResult {
    double Value = 0;    // the measurement when valid, 0 otherwise
    std::string Message; // empty when valid, otherwise the warning text

    bool Valid() const { return Message.empty(); }
};

// Height in cm: "无效的数值" for an empty or unreadable text,
// "身高不在正常范围内" outside the range.
TMeasureResult CheckHeight(std::string_view text, std::string_view separator = kDefaultSeparator);

// Weight in kg: "无效的体重数值" or "体重不在正常范围内".
TMeasureResult CheckWeight(std::string_view text, std::string_view separator = kDefaultSeparator);

// The four messages (what the fonts of a page must hold).
std::vector<std::string_view> MeasureTexts();

} // namespace talvane
