// The table's lengths are pixels at 96 pixels per inch; a screen of another
// density gets them scaled, rounded to the nearest pixel (MulDiv), so that
// the window keeps its proportions: 721 × 509 is 1082 × 764 at 144 dpi.
#pragma once

#include "form/Components.h"

#include <optional>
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

// The whole window of a style for a client area at a density: the frame
// as the system draws it there.
RECT FrameFor(DWORD style, int width, int height, int dpi);

// Sizes the window of that style to the client area at the density, at
// the place given (else where it is), without activating it or changing
// its z-order. The window's size, frame included, goes to size before the
// window takes it: its WM_GETMINMAXINFO may read it there.
void FitClientArea(HWND window, DWORD style, SIZE client, int dpi, std::optional<POINT> at,
                   POINT& size);

} // namespace talvane::win32
