// The table's lengths are pixels at 96 pixels per inch; a screen of another
// density gets them scaled, rounded to the nearest pixel (MulDiv), so that
// the window keeps its proportions: 721 × 509 is 1082 × 764 at 144 dpi.
#pragma once

#include "form/Components.h"

#include <windows.h>

namespace talvane::win32 {

inline constexpr int kDesignDpi = 96;

struct TScale {
    int Dpi = kDesignDpi;

    int operator()(int length) const { return MulDiv(length, Dpi, kDesignDpi); }
    // Both corners scaled, so that neighbours stay neighbours.
    RECT operator()(const TRect& r) const {
        return {(*this)(r.Left), (*this)(r.Top), (*this)(r.Left + r.Width),
                (*this)(r.Top + r.Height)};
    }
};

// The density of the screen the window is on; of the system's screens
// where the system cannot tell per window.
int DpiOf(HWND window);

} // namespace talvane::win32
