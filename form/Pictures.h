// The pictures the window shows and the program's icon: their files,
// sizes and the facts of their drawings.
#pragma once

#include "form/Faces.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvane {

// The five drawings that the seven picture components show: the background
// and the four button states (imgBtnCalc and imgBtnReset start with the
// released ones).
enum class TPicture { None, Background, CalcGold, CalcRed, ResetRed, ResetGold };
inline constexpr std::size_t kPictureCount = 5;

// The picture's file: "background.jpg", or its drawing at twice the size,
// "background@2x.jpg", for screens of more than 96 pixels per inch.
std::string PictureFile(TPicture picture, int scale = 1);

// The drawing's size at 96 pixels per inch (its file's at 1×): the
// background 713 × 504, each button state 82 × 43.
struct TSize {
    int Width, Height;
    friend bool operator==(const TSize&, const TSize&) = default;
};
TSize PictureSize(TPicture picture);

// The background's facts that its drawing, the window and the page share:
// where its right (red) panel begins, in picture pixels, and that panel's
// colour at its top, which is also the page's theme colour.
inline constexpr TSize kBackgroundSize{713, 504};
inline constexpr TSize kButtonPictureSize{82, 43};
inline constexpr int kPanelSeam = 357;
inline constexpr TColor kPanelRed{0xCD1400};
// What a picture button shows while its picture is missing (a page whose
// picture file did not come): its name, the text drawn in the picture, in
// this font on the panel's red.
inline constexpr TFontSpec kButtonNameFont{TFace::SansSerif, -16, kWhite, true};

// A button state's picture: the button it belongs to, whose name is the
// text drawn in it, and whether it is the pressed (gold) look or the
// released (red) one. None for the background.
enum class TComponentId;
struct TButtonState {
    TComponentId Button;
    bool Pressed;
};
std::optional<TButtonState> ButtonStateOf(TPicture picture);

// The program's icon: drawn at 72 × 72, and kept as PNG files at these
// sizes (its own, twice it for dense screens, and what app launchers and a
// web app's manifest ask for), "talvane-72.png" and so on.
inline constexpr int kIconSize = 72;
inline constexpr std::array kIconSizes = {72, 144, 192, 256, 512};
std::string IconFile(int size);
// The Windows icon file's sizes: what the title bar, the taskbar and the
// Explorer ask for from 100 to 250 %, and the design's own. Up to
// kSimpleIconUpTo pixels the icon is a drawing of its own, made for the
// size: a skull whose eyes and bones stay legible on the red.
inline constexpr std::array kWindowsIconSizes = {16, 20, 24, 32, 40, 48, 64, kIconSize, 256};
inline constexpr int kSimpleIconUpTo = 32;
// The icon's colours besides white: the square's red and its shadow along
// the bottom edge. Below kIconSize every pixel of the icon is one of them
// or clear, so that none blends into pink.
inline constexpr TColor kIconRed{0xED1C24};
inline constexpr TColor kIconShadow{0x820000};

// The Windows installer's picture, beside its last page: the size its
// wizard gives it at 96 pixels per inch, and its file in assets/.
inline constexpr TSize kInstallerPictureSize{164, 314};
inline constexpr std::string_view kInstallerPictureFile = "installer.bmp";

} // namespace talvane
