// The window's faces, colours and fonts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace talvane {

// The two faces of the design: "宋体" (a Song face) and "MS Sans Serif".
enum class TFace { Song, SansSerif };

// The face's name as the design gives it, which a Chinese Windows maps to
// its own face.
std::string_view DesignFaceName(TFace face);

// Names to ask for, in order of preference: the design's own, then faces of
// the Simplified Chinese character set that may stand in for it where the
// platform lacks it.
std::span<const std::string_view> FaceNames(TFace face);

struct TColor {
    std::uint32_t Rgb = 0; // 0xRRGGBB
    bool System = false;   // the system's window-text colour instead of Rgb

    friend bool operator==(const TColor&, const TColor&) = default;
};
inline constexpr TColor kWindowText{0, true};
inline constexpr TColor kWhite{0xFFFFFF};
inline constexpr TColor kBlue{0x0000FF};
inline constexpr TColor kLime{0x00FF00};

// Every font of the window asks for the Simplified Chinese character set.
struct TFontSpec {
    TFace Face = TFace::Song;
    int Height = 0; // Font.Height: -n is a character (em) height of n pixels
    TColor Color = kWindowText;
    bool Bold = false;

    int PixelHeight() const { return -Height; }
    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

} // namespace talvane
