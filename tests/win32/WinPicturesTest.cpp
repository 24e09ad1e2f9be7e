#include "win32/WinPictures.h"

#include "form/Components.h"
#include "jpeg/JpegDecoder.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using talvane::DecodeJpeg;
using talvane::PictureFile;
using talvane::TPicture;
using talvane::win32::DecodeDib;
using talvane::win32::DrawDib;
using talvane::win32::ResourceName;
using talvane::win32::TDib;
using talvane::win32::TPictures;

std::span<const std::uint8_t> Resource(const std::string& file) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, ResourceName(file).c_str(), RT_RCDATA);
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

// Decoded straight into GDI's 32-bit layout: the same colours as the
// 24-bit decoding, blue first, top row first.
TEST(WinPictures, DibIsTopDownBgrxOfTheDecodedColours) {
    const auto jpeg = Resource(PictureFile(TPicture::CalcGold));
    const TDib dib = DecodeDib(jpeg);
    const BITMAPINFOHEADER& header = dib.Info.bmiHeader;
    EXPECT_EQ(header.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(header.biWidth, PictureSize(TPicture::CalcGold).Width);
    EXPECT_EQ(header.biHeight, -PictureSize(TPicture::CalcGold).Height);
    EXPECT_EQ(header.biBitCount, 32);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    const talvane::TBitmap24 rgb = DecodeJpeg(jpeg);
    ASSERT_EQ(dib.Bits.size(), rgb.Rgb.size() / 3 * 4);
    for (std::size_t pixel = 0; pixel < rgb.Rgb.size() / 3; ++pixel) {
        ASSERT_EQ(dib.Bits[pixel * 4 + 0], rgb.Rgb[pixel * 3 + 2]) << pixel;
        ASSERT_EQ(dib.Bits[pixel * 4 + 1], rgb.Rgb[pixel * 3 + 1]) << pixel;
        ASSERT_EQ(dib.Bits[pixel * 4 + 2], rgb.Rgb[pixel * 3 + 0]) << pixel;
    }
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

// Two pixels a row, blue first: 0x0A0B0C, 0x0D0E0F; then 0x101112, 0x131415.
TDib Small() {
    TDib dib;
    dib.Info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dib.Bits = {0x0C, 0x0B, 0x0A, 0, 0x0F, 0x0E, 0x0D, 0, 0x12, 0x11, 0x10, 0, 0x15, 0x14, 0x13, 0};
    return dib;
}

TEST(WinPictures, DrawnUnscaledTheRightWayUpInTheRightColours) {
    TReadBack screen(4, 4);
    DrawDib(screen.Dc(), 1, 1, Small());
    EXPECT_EQ(screen.At(1, 1), 0x0A0B0Cu);
    EXPECT_EQ(screen.At(2, 1), 0x0D0E0Fu);
    EXPECT_EQ(screen.At(1, 2), 0x101112u);
    EXPECT_EQ(screen.At(2, 2), 0x131415u);
    EXPECT_EQ(screen.At(3, 2), 0u); // nothing past its natural size
    EXPECT_EQ(screen.At(1, 3), 0u);
}

// Every drawing the table names, at both scales, is in the resources: at
// 96 dpi the drawing, at 192 the 2× drawing.
TEST(WinPictures, EveryPictureDecodesFromTheResources) {
    TPictures pictures(GetModuleHandleW(nullptr));
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const int dpi = 96 * scale;
        EXPECT_EQ(pictures.Get(TPicture::Background, dpi).Width(),
                  talvane::kBackgroundSize.Width * scale);
        EXPECT_EQ(pictures.Get(TPicture::Background, dpi).Height(),
                  talvane::kBackgroundSize.Height * scale);
        for (const TPicture button :
             {TPicture::CalcGold, TPicture::CalcRed, TPicture::ResetRed, TPicture::ResetGold}) {
            EXPECT_EQ(pictures.Get(button, dpi).Width(), talvane::kButtonPictureSize.Width * scale);
            EXPECT_EQ(pictures.Get(button, dpi).Height(),
                      talvane::kButtonPictureSize.Height * scale);
        }
    }
    EXPECT_TRUE(pictures.Get(TPicture::None).Bits.empty());
}

// Shrunk, each pixel is the average of the area it covers: a 4 × 1
// picture of two colours in halves becomes 3 × 1 with the middle mixed.
TEST(WinPictures, ScaledDownByAreaAverage) {
    TDib source;
    source.Info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    source.Bits = {0, 0, 0, 0, 0, 0, 0, 0, 240, 120, 60, 0, 240, 120, 60, 0};
    const TDib scaled = talvane::win32::ScaleDib(source, 3, 1);
    ASSERT_EQ(scaled.Width(), 3);
    ASSERT_EQ(scaled.Height(), 1);
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 120, 60, 30, 0, 240, 120, 60, 0};
    EXPECT_EQ(scaled.Bits, expected);
}

TEST(WinPictures, AMissingPictureIsNamed) {
    // A module without the pictures: the system's own kernel32.
    TPictures pictures(GetModuleHandleW(L"kernel32.dll"));
    try {
        pictures.Get(TPicture::Background);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "picture \"background.jpg\" is not embedded");
    }
}

#pragma pack(push, 2)
struct TIconEntry {
    BYTE Width, Height, Colours, Reserved;
    WORD Planes, BitCount;
    DWORD Bytes;
    WORD Id;
};
#pragma pack(pop)

std::span<const TIconEntry> IconEntries() {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, L"IDI_ICON1", RT_GROUP_ICON);
    if (!found) return {};
    const auto* group = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
    if (group[1] != 1) return {}; // an icon, not a cursor
    return {reinterpret_cast<const TIconEntry*>(group + 3), group[2]};
}

// The executable's icon holds an image drawn for every size Windows asks
// for, so none is scaled from another (256 is stored as 0).
TEST(WinPictures, TheIconHoldsEverySizeOfTheTable) {
    std::vector<int> sizes;
    for (const TIconEntry& entry : IconEntries()) {
        EXPECT_EQ(entry.Width, entry.Height);
        EXPECT_EQ(entry.BitCount, 32);
        sizes.push_back(entry.Width ? entry.Width : 256);
    }
    EXPECT_EQ(sizes, std::vector<int>(talvane::kWindowsIconSizes.begin(),
                                      talvane::kWindowsIconSizes.end()));
}

// Below the design's size the icon is crisp: each pixel is one of its
// colours or clear, never a blend of white and red that reads as pink;
// up to the small drawing's sizes none is half clear either.
TEST(WinPictures, TheSmallIconsAreCrisp) {
    const std::uint32_t colours[] = {talvane::kIconRed.Rgb, talvane::kIconShadow.Rgb,
                                     talvane::kWhite.Rgb};
    HMODULE module = GetModuleHandleW(nullptr);
    for (const TIconEntry& entry : IconEntries()) {
        const int size = entry.Width ? entry.Width : 256;
        if (size >= talvane::kIconSize) continue;
        SCOPED_TRACE(size);
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(entry.Id), RT_ICON);
        ASSERT_NE(found, nullptr);
        const auto* header =
            static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
        ASSERT_EQ(header->biBitCount, 32);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(header + 1); // BGRA
        int blended = 0, halfClear = 0;
        for (int i = 0; i < size * size; ++i) {
            const std::uint32_t alpha = pixels[i] >> 24, rgb = pixels[i] & 0xFFFFFF;
            if (alpha == 0) continue;
            if (std::ranges::find(colours, rgb) == std::end(colours)) ++blended;
            if (alpha != 255) ++halfClear;
        }
        EXPECT_EQ(blended, 0) << "pixels of none of the icon's colours";
        if (size <= talvane::kSimpleIconUpTo) {
            EXPECT_EQ(halfClear, 0) << "half-clear pixels";
        }
    }
}

} // namespace
