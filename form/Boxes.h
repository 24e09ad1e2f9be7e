// The modal boxes and the hints of the labels.
#pragma once

#include "form/Faces.h"

#include <string_view>

namespace talvane {

// The modal boxes: the warning box of a rejected entry carries this title;
// the error box the application's title (ApplicationTexts.h). Both, and the
// hints of the labels, in 宋体 at 12 pixels (9 points), the interface font
// of a Simplified Chinese desktop.
inline constexpr std::string_view kWarningBoxTitle = "Talvane";
// The button of both boxes where the program draws them itself (in a
// browser); a desktop's boxes say it in the desktop's language.
inline constexpr std::string_view kBoxButtonText = "确定";
inline constexpr TFontSpec kBoxFont{TFace::Song, -12};
inline constexpr TFontSpec kHintFont = kBoxFont;
// Pixels between a label and the hint shown below it.
inline constexpr int kHintGap = 2;

} // namespace talvane
