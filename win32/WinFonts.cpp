/*
 * Turns a font spec and a density into a GDI font through a logical font, searching the fonts
 * already made first. Those of an earlier density stay listed, so a window moved back to that
 * screen gets the same handles.
 */
#include "win32/WinFonts.h"

#include "win32/WinText.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace talvane::win32 {

LOGFONTW LogFontOf(const TFontSpec& spec, TScale scale) {
    LOGFONTW font{};
    font.lfHeight = scale(spec.Height); // negative: the character height, as Font.Height means it
    font.lfWeight = spec.Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The design's own names; a Chinese system maps both to its 宋体.
    const std::wstring face = Widen(DesignFaceName(spec.Face));
    // The zeroed struct and the limit of 31 units keep the name terminated; a 40-unit name would
    // lose its last 9.
    std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return font;
}

TFonts::~TFonts() {
    // The form destroys its window before its members, so its controls are gone by now.
    for (const TEntry& entry : fonts_)
        DeleteObject(entry.Font);
}

HFONT TFonts::Of(const TFontSpec& spec, TScale scale) {
    // The colour makes no other font.
    const auto same = [&](const TEntry& e) {
        return e.Spec.Face == spec.Face && e.Spec.Height == spec.Height &&
               e.Spec.Bold == spec.Bold && e.Dpi == scale.Dpi;
    };
    if (const auto found = std::ranges::find_if(fonts_, same); found != fonts_.end())
        return found->Font;
    const LOGFONTW logical = LogFontOf(spec, scale);
    HFONT font = CreateFontIndirectW(&logical);
    // Nothing is stored on failure, so a later call tries again.
    if (!font)
        throw std::runtime_error("the font \"" + std::string(DesignFaceName(spec.Face)) +
                                 "\" could not be created");
    fonts_.push_back({spec, scale.Dpi, font});
    return fonts_.back().Font;
}

} // namespace talvane::win32
