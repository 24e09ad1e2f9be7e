/*
 * Turns a picture into its file name, its size at 96 pixels per inch and, for the button drawings,
 * the button and look it stands for; it handles only names and numbers and opens no file.
 */
#include "form/Pictures.h"

#include "form/Components.h"

namespace talvane {
namespace {

using enum TComponentId;

// By TPicture, None first.
constexpr std::string_view kPictureNames[] = {
    "", "background", "calc-gold", "calc-red", "reset-red", "reset-gold",
};
// Names are looked up by the enum's value, and None takes the extra entry, hence the + 1.
static_assert(std::size(kPictureNames) == kPictureCount + 1);

} // namespace

std::string PictureFile(TPicture picture, int scale) {
    std::string file(kPictureNames[static_cast<std::size_t>(picture)]);
    if (scale > 1) file += "@" + std::to_string(scale) + "x";
    return file + ".jpg";
}

std::optional<TButtonState> ButtonStateOf(TPicture picture) {
    switch (picture) {
    case TPicture::CalcGold: return TButtonState{imgBtnCalc, true};
    case TPicture::CalcRed: return TButtonState{imgBtnCalc, false};
    case TPicture::ResetRed: return TButtonState{imgBtnReset, false};
    case TPicture::ResetGold: return TButtonState{imgBtnReset, true};
    default: return std::nullopt;
    }
}

std::string IconFile(int size) {
    return "talvane-" + std::to_string(size) + ".png";
}

TSize PictureSize(TPicture picture) {
    if (picture == TPicture::None) return {0, 0};
    if (picture == TPicture::Background) return kBackgroundSize;
    return kButtonPictureSize;
}

} // namespace talvane
