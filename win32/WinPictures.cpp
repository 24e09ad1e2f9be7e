#include "win32/WinPictures.h"

#include "win32/WinResources.h"

#include <span>
#include <stdexcept>
#include <string>

namespace talvane::win32 {
namespace {

struct TPictureResource {
    TPicture Picture;
    int Id;
    const char* Name;
};

constexpr TPictureResource kResources[] = {
    {TPicture::Background, TALVANE_RC_BACKGROUND, "background"},
    {TPicture::CalcGold, TALVANE_RC_CALC_GOLD, "calc-gold"},
    {TPicture::CalcRed, TALVANE_RC_CALC_RED, "calc-red"},
    {TPicture::ResetRed, TALVANE_RC_RESET_RED, "reset-red"},
    {TPicture::ResetGold, TALVANE_RC_RESET_GOLD, "reset-gold"},
};

std::span<const std::uint8_t> ResourceBytes(HMODULE module, const TPictureResource& picture) {
    // Resource memory lives as long as the module: nothing to free.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(picture.Id), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        throw std::runtime_error(std::string("picture \"") + picture.Name + "\" is not embedded");
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found)};
}

} // namespace

TDib ToDib(const TBitmap24& bitmap) {
    TDib dib;
    BITMAPINFOHEADER& header = dib.Info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = bitmap.Width;
    header.biHeight = -bitmap.Height; // negative: rows top to bottom, as decoded
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const std::size_t width = static_cast<std::size_t>(bitmap.Width);
    const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
    dib.Bits.assign(stride * static_cast<std::size_t>(bitmap.Height), 0);
    for (std::size_t row = 0; row < static_cast<std::size_t>(bitmap.Height); ++row) {
        const std::uint8_t* from = bitmap.Rgb.data() + row * width * 3;
        std::uint8_t* to = dib.Bits.data() + row * stride;
        for (std::size_t x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return dib;
}

void DrawDib(HDC dc, int x, int y, const TDib& dib) {
    if (dib.Bits.empty()) return;
    // Same size on both sides: a copy, never a scaling.
    StretchDIBits(dc, x, y, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(),
                  dib.Bits.data(), &dib.Info, DIB_RGB_COLORS, SRCCOPY);
}

TPictures TPictures::Load(HMODULE module) {
    TPictures pictures;
    for (const TPictureResource& picture : kResources)
        pictures.dibs_[static_cast<std::size_t>(picture.Picture)] =
            ToDib(DecodeJpeg(ResourceBytes(module, picture)));
    return pictures;
}

} // namespace talvane::win32
