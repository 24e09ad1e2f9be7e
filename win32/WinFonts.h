// GDI fonts for the component table's font specs: the design's face, its
// character height, its weight and the Simplified Chinese character set.
// One font per distinct spec, made on first use and deleted with the set;
// the colour is the painter's business, not the font's.
#pragma once

#include "form/Components.h"

#include <vector>
#include <windows.h>

namespace talvane::win32 {

// The logical font asked of GDI for a spec (the system maps the face).
LOGFONTW LogFontOf(const TFontSpec& spec);

class TFonts {
public:
    TFonts() = default;
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;
    ~TFonts();

    HFONT Of(const TFontSpec& spec);

private:
    struct TEntry {
        TFace Face;
        int Height;
        bool Bold;
        HFONT Font;
    };
    std::vector<TEntry> fonts_;
};

} // namespace talvane::win32
