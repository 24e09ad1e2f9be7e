#include "win32/WinFonts.h"

#include "win32/WinText.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace talvane::win32 {

namespace {

// Whether GDI has a face of that name in the Simplified Chinese character set.
bool HasChineseFace(const std::wstring& name) {
    LOGFONTW wanted{};
    wanted.lfCharSet = GB2312_CHARSET;
    std::wcsncpy(wanted.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    HDC dc = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) -> int {
            *reinterpret_cast<bool*>(flag) = true;
            return 0; // one is enough
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// The first of the face's names the system has with the Chinese characters:
// the design's own where it does ("宋体" on a Chinese Windows), else a
// stand-in of the same kind, whatever the user's locale would map the
// design's name to ("MS Sans Serif" has no Chinese characters anywhere, and
// what takes its place differs by locale: a Song face without a bold of its
// own in one, a sans-serif face in another). None: the design's, mapped by
// the system.
const std::wstring& FaceName(TFace face) {
    static const auto choose = [](TFace kind) {
        for (const std::string_view name : FaceNames(kind))
            if (HasChineseFace(Widen(name))) return Widen(name);
        return Widen(DesignFaceName(kind));
    };
    static const std::wstring song = choose(TFace::Song), sansSerif = choose(TFace::SansSerif);
    return face == TFace::SansSerif ? sansSerif : song;
}

} // namespace

LOGFONTW LogFontOf(const TFontSpec& spec, TScale scale) {
    LOGFONTW font{};
    font.lfHeight = scale(spec.Height); // negative: the character height, as Font.Height means it
    font.lfWeight = spec.Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::wcsncpy(font.lfFaceName, FaceName(spec.Face).c_str(), LF_FACESIZE - 1);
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
