#include "win32/WinPictures.h"

#include "jpeg/JpegDecoder.h"
#include "win32/WinText.h"

#include <stdexcept>

namespace talvane::win32 {
namespace {

std::span<const std::uint8_t> ResourceBytes(HMODULE module, const std::string& file) {
    // Resource memory lives as long as the module: nothing to free.
    HRSRC found = FindResourceW(module, ResourceName(file).c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) throw std::runtime_error("picture \"" + file + "\" is not embedded");
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found)};
}

} // namespace

std::wstring ResourceName(const std::string& file) {
    std::wstring name = Widen(file);
    for (wchar_t& c : name)
        if (c == L'@') c = L'_';
    return name;
}

TDib DecodeDib(std::span<const std::uint8_t> jpeg) {
    TDib dib;
    DecodeJpegInto(jpeg, TPixelFormat::Bgrx32, [&dib](int width, int height) {
        BITMAPINFOHEADER& header = dib.Info.bmiHeader;
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = -height; // negative: rows top to bottom, as decoded
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        dib.Bits.resize(stride * static_cast<std::size_t>(height));
        return std::pair{dib.Bits.data(), stride};
    });
    return dib;
}

void DrawDib(HDC dc, int x, int y, const TDib& dib) {
    if (dib.Bits.empty()) return;
    // Same size on both sides: a copy, never a scaling.
    StretchDIBits(dc, x, y, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(),
                  dib.Bits.data(), &dib.Info, DIB_RGB_COLORS, SRCCOPY);
}

const TDib& TPictures::Get(TPicture picture, int scale) {
    TDib& dib = dibs_[static_cast<std::size_t>(picture)][scale > 1 ? 1 : 0];
    if (dib.Bits.empty() && picture != TPicture::None)
        dib = DecodeDib(ResourceBytes(module_, PictureFile(picture, scale > 1 ? 2 : 1)));
    return dib;
}

} // namespace talvane::win32
