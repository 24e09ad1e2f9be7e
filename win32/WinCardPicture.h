// The life card (form/Card.h) painted with GDI in the window's faces
// (WinFonts.h): its steps in order at a whole scale into a 32-bit DIB,
// scale 1 being the card's own 1080 × 1350 pixels, for the clipboard and
// the PNG; and fitted to a size for the card window. What the card shows
// and where is the form's.
#pragma once

#include "form/Card.h"
#include "win32/WinPictures.h"

namespace talvane::win32 {

// Throws std::runtime_error where GDI has no memory or font for it.
TDib PaintCard(const TCard& card, int scale);

// The card at width × height: painted at scale 1, or 2 for a size above
// the card's own, then area-averaged to the size.
TDib FitCard(const TCard& card, int width, int height);

} // namespace talvane::win32
