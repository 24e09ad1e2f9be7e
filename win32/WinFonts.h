// GDI fonts for the component table's font specs: the design's face, its
// character height at the screen's density, its weight and the Simplified
// Chinese character set. One font per distinct spec and density, made on
// first use and deleted with the set; the colour is the painter's business.
#pragma once

#include "form/Components.h"
#include "win32/WinScale.h"

#include <vector>
#include <windows.h>

namespace talvane::win32 {

// The logical font asked of GDI for a spec: of the face's names, the first
// the system has in the Chinese character set, so that a face looks the
// same, bold included, in every locale.
LOGFONTW LogFontOf(const TFontSpec& spec, TScale scale = {});

class TFonts {
public:
    TFonts() = default;
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;
    ~TFonts();

    // Throws std::runtime_error when GDI makes no font.
    HFONT Of(const TFontSpec& spec, TScale scale);

private:
    struct TEntry {
        TFontSpec Spec;
        int Dpi;
        HFONT Font;
    };
    std::vector<TEntry> fonts_;
};

} // namespace talvane::win32
