#include "win32/WinFonts.h"

#include <algorithm>
#include <cwchar>

namespace talvane::win32 {

LOGFONTW LogFontOf(const TFontSpec& spec) {
    LOGFONTW font{};
    font.lfHeight = spec.Height; // negative: the character height, as Font.Height means it
    font.lfWeight = spec.Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The design's own names; a Chinese system maps both to its 宋体.
    const wchar_t* face = spec.Face == TFace::Song ? L"宋体" : L"MS Sans Serif";
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

TFonts::~TFonts() {
    for (const TEntry& entry : fonts_)
        DeleteObject(entry.Font);
}

HFONT TFonts::Of(const TFontSpec& spec) {
    const auto same = [&](const TEntry& e) {
        return e.Face == spec.Face && e.Height == spec.Height && e.Bold == spec.Bold;
    };
    if (const auto found = std::ranges::find_if(fonts_, same); found != fonts_.end())
        return found->Font;
    const LOGFONTW font = LogFontOf(spec);
    fonts_.push_back({spec.Face, spec.Height, spec.Bold, CreateFontIndirectW(&font)});
    return fonts_.back().Font;
}

} // namespace talvane::win32
