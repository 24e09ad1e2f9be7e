// The pictures as device-independent bitmaps: the JPEG drawings stored as
// raw data in the executable under their file names, decoded at their
// first use straight into 32-bit top-down DIBs (blue, green, red, unused:
// GDI's BI_RGB layout, no conversion pass) and drawn at natural size. Where
// a picture goes and when it is shown is the window's to decide.
#pragma once

#include "form/Components.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

struct TDib {
    BITMAPINFO Info{};
    std::vector<std::uint8_t> Bits;

    int Width() const { return Info.bmiHeader.biWidth; }
    int Height() const { return -Info.bmiHeader.biHeight; }
};

// Decodes a JPEG into a DIB. Throws EJpegError.
TDib DecodeDib(std::span<const std::uint8_t> jpeg);

// Draws the whole picture with its top-left corner at (x, y), unscaled.
void DrawDib(HDC dc, int x, int y, const TDib& dib);

// The resource name of a picture file: resource names cannot hold "@".
std::wstring ResourceName(const std::string& file);

class TPictures {
public:
    explicit TPictures(HMODULE module) : module_(module) {}
    TPictures(const TPictures&) = delete;
    TPictures& operator=(const TPictures&) = delete;

    // The drawing at 1× or 2×, decoded at its first use. Throws EJpegError
    // for a picture that does not decode, std::runtime_error for one the
    // module does not hold.
    const TDib& Get(TPicture picture, int scale = 1);

private:
    HMODULE module_;
    std::array<std::array<TDib, 2>, kPictureCount + 1> dibs_; // by TPicture, then scale
};

} // namespace talvane::win32
