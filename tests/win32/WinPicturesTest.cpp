#include "win32/WinPictures.h"

#include <gtest/gtest.h>

namespace {

using talvane::TBitmap24;
using talvane::TPicture;
using talvane::win32::DrawDib;
using talvane::win32::TDib;
using talvane::win32::ToDib;
using talvane::win32::TPictures;

// Three pixels a row: nine bytes, padded to twelve.
TBitmap24 Small() {
    return {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};
}

TEST(WinPictures, DibIsTopDownBgrWithRowsPaddedToFourBytes) {
    const TDib dib = ToDib(Small());
    const BITMAPINFOHEADER& header = dib.Info.bmiHeader;
    EXPECT_EQ(header.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(header.biWidth, 3);
    EXPECT_EQ(header.biHeight, -2);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    const std::vector<std::uint8_t> expected = {3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0,
                                                12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0};
    EXPECT_EQ(dib.Bits, expected);
}

// What GDI draws from the DIB, read back from a 24-bit DIB section.
class TReadBack {
public:
    TReadBack(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_),
                                   nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        width_ = width;
    }
    ~TReadBack() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    // 0xRRGGBB at (x, y).
    std::uint32_t At(int x, int y) const {
        GdiFlush();
        return pixels_[y * width_ + x] & 0xFFFFFF;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    std::uint32_t* pixels_ = nullptr;
    int width_;
};

TEST(WinPictures, DrawnUnscaledTheRightWayUpInTheRightColours) {
    TReadBack screen(5, 4);
    DrawDib(screen.Dc(), 1, 1, ToDib(Small()));
    EXPECT_EQ(screen.At(1, 1), 0x010203u);
    EXPECT_EQ(screen.At(3, 1), 0x070809u);
    EXPECT_EQ(screen.At(1, 2), 0x0A0B0Cu);
    EXPECT_EQ(screen.At(3, 2), 0x101112u);
    EXPECT_EQ(screen.At(4, 2), 0u); // nothing past its natural size
    EXPECT_EQ(screen.At(1, 3), 0u);
}

TEST(WinPictures, EveryPictureDecodesFromTheResources) {
    const TPictures pictures = TPictures::Load(GetModuleHandleW(nullptr));
    EXPECT_EQ(pictures[TPicture::Background].Width(), 713);
    EXPECT_EQ(pictures[TPicture::Background].Height(), 504);
    for (const TPicture button :
         {TPicture::CalcGold, TPicture::CalcRed, TPicture::ResetRed, TPicture::ResetGold}) {
        EXPECT_EQ(pictures[button].Width(), 82);
        EXPECT_EQ(pictures[button].Height(), 43);
    }
    EXPECT_TRUE(pictures[TPicture::None].Bits.empty());
}

TEST(WinPictures, AMissingPictureIsNamed) {
    // A module without the pictures: the system's own kernel32.
    try {
        TPictures::Load(GetModuleHandleW(L"kernel32.dll"));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "picture \"background\" is not embedded");
    }
}

} // namespace
