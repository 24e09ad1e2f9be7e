// The pictures as device-independent bitmaps: the JPEGs stored as raw data
// in the executable, decoded once at start-up into 24-bit top-down DIBs
// (blue, green, red, rows padded to four bytes) and drawn at natural size.
// Where a picture goes and when it is shown is the window's to decide.
#pragma once

#include "form/Components.h"
#include "jpeg/JpegDecoder.h"

#include <array>
#include <cstdint>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

struct TDib {
    BITMAPINFO Info{};
    std::vector<std::uint8_t> Bits;

    int Width() const { return Info.bmiHeader.biWidth; }
    int Height() const { return -Info.bmiHeader.biHeight; }
};

TDib ToDib(const TBitmap24& bitmap);

// Draws the whole picture with its top-left corner at (x, y), unscaled.
void DrawDib(HDC dc, int x, int y, const TDib& dib);

class TPictures {
public:
    // Decodes every picture from the module's resources. Throws EJpegError
    // for a picture that does not decode, std::runtime_error for a missing one.
    static TPictures Load(HMODULE module);

    const TDib& operator[](TPicture picture) const {
        return dibs_[static_cast<std::size_t>(picture)];
    }

private:
    std::array<TDib, 6> dibs_; // by TPicture; None stays empty
};

} // namespace talvane::win32
