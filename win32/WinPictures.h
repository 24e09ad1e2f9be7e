// The pictures as device-independent bitmaps: the JPEG drawings stored as
// raw data in the executable under their file names, decoded at their
// first use straight into 32-bit top-down DIBs (blue, green, red, unused:
// GDI's BI_RGB layout, no conversion pass) and drawn at natural size; for a
// screen of another density, the drawing made for twice the size, scaled.
// Where a picture goes and when it is shown is the window's to decide.
#pragma once

#include "form/Components.h"
#include "win32/WinScale.h"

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

// A picture of that size, every pixel black.
TDib BlankDib(int width, int height);

// Decodes a JPEG into a DIB. Throws EJpegError.
TDib DecodeDib(std::span<const std::uint8_t> jpeg);

// Draws the whole picture with its top-left corner at (x, y), unscaled.
void DrawDib(HDC dc, int x, int y, const TDib& dib);

// The picture at another size, each pixel the average of the area of the
// source it covers: smooth when it shrinks, as GDI's own stretching is not
// everywhere.
TDib ScaleDib(const TDib& source, int width, int height);

// The resource name of a picture file: resource names cannot hold "@".
std::wstring ResourceName(const std::string& file);

// The program's icon, the image drawn nearest the size (pixels), or null.
HICON LoadIconOfSize(HINSTANCE instance, int size);

// A window's big and small icon for its density, the images nearest the
// sizes it asks for; each kept until replaced, and destroyed with the set.
class TWindowIcons {
public:
    TWindowIcons() = default;
    TWindowIcons(const TWindowIcons&) = delete;
    TWindowIcons& operator=(const TWindowIcons&) = delete;
    ~TWindowIcons();

    void Set(HWND window, HINSTANCE instance, TScale scale);

private:
    std::array<HICON, 2> icons_{};
};

class TPictures {
public:
    explicit TPictures(HMODULE module) : module_(module) {}
    TPictures(const TPictures&) = delete;
    TPictures& operator=(const TPictures&) = delete;

    // The picture for a screen of that density: the drawing at 96 dpi, the
    // 2× drawing at 192, the 2× drawing scaled to the size above 96 (the
    // drawing below), each made at its first use. Throws EJpegError for a
    // picture that does not decode, std::runtime_error for one the module
    // does not hold.
    const TDib& Get(TPicture picture, int dpi = kDesignDpi);

private:
    struct TScaled {
        int Dpi = 0;
        TDib Dib;
    };
    const TDib& Drawing(TPicture picture, int scale);

    HMODULE module_;
    std::array<std::array<TDib, 2>, kPictureCount + 1> drawings_; // by TPicture, then 1× and 2×
    std::array<TScaled, kPictureCount + 1> scaled_;               // for the last other density
};

} // namespace talvane::win32
