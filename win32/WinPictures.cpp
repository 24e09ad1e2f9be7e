#include "win32/WinPictures.h"

#include "jpeg/JpegDecoder.h"
#include "win32/WinText.h"

#include <algorithm>
#include <cmath>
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

HICON LoadIconOfSize(HINSTANCE instance, int size) {
    // Loaded without LR_SHARED, so the caller owns the icon and releases it with DestroyIcon.
    return static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, size, size, 0));
}

TWindowIcons::~TWindowIcons() {
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void TWindowIcons::Set(HWND window, HINSTANCE instance, TScale scale) {
    const int sizes[] = {scale(32), scale(16)};
    const WPARAM kinds[] = {ICON_BIG, ICON_SMALL};
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        HICON icon = LoadIconOfSize(instance, sizes[i]);
        if (!icon) continue;
        SendMessageW(window, WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icon));
        if (icons_[i]) DestroyIcon(icons_[i]);
        icons_[i] = icon;
    }
}

TDib BlankDib(int width, int height) {
    TDib dib;
    BITMAPINFOHEADER& header = dib.Info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height; // negative: rows top to bottom
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    dib.Bits.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return dib;
}

TDib DecodeDib(std::span<const std::uint8_t> jpeg) {
    TDib dib;
    DecodeJpegInto(jpeg, TPixelFormat::Bgrx32, [&dib](int width, int height) {
        dib = BlankDib(width, height);
        return std::pair{dib.Bits.data(), static_cast<std::size_t>(width) * 4};
    });
    return dib;
}

void DrawDib(HDC dc, int x, int y, const TDib& dib) {
    if (dib.Bits.empty()) return;
    // Same size on both sides: a copy, never a scaling.
    StretchDIBits(dc, x, y, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(),
                  dib.Bits.data(), &dib.Info, DIB_RGB_COLORS, SRCCOPY);
}

const TDib& TPictures::Drawing(TPicture picture, int scale) {
    TDib& dib = drawings_[static_cast<std::size_t>(picture)][scale > 1 ? 1 : 0];
    // None keeps an empty slot. If decoding throws, the slot stays empty too and the next call
    // tries again.
    if (dib.Bits.empty() && picture != TPicture::None)
        dib = DecodeDib(ResourceBytes(module_, PictureFile(picture, scale > 1 ? 2 : 1)));
    return dib;
}

const TDib& TPictures::Get(TPicture picture, int dpi) {
    const int scale = dpi > kDesignDpi ? 2 : 1;
    const TDib& drawing = Drawing(picture, scale);
    // At 144 dpi the 2× drawing counts as made for 192, so a width of 200 becomes 200 × 144 / 192
    // = 150.
    const int designDpi = kDesignDpi * scale;
    if (dpi == designDpi || drawing.Bits.empty()) return drawing;
    TScaled& scaled = scaled_[static_cast<std::size_t>(picture)];
    // One slot per picture: another density overwrites it, and references returned earlier then
    // see the new bitmap.
    if (scaled.Dpi != dpi)
        scaled = {dpi, ScaleDib(drawing, MulDiv(drawing.Width(), dpi, designDpi),
                                MulDiv(drawing.Height(), dpi, designDpi))};
    return scaled.Dib;
}

namespace {

// The source pixels [From, To) each target pixel covers along one axis, and
// how much of each: the first and last in part.
struct TSpan {
    int From, To;
    double FirstPart, LastPart, Width;
};

// With 3 source and 2 target pixels the step is 1.5: the first span takes pixel 0 whole and half
// of pixel 1, the second the other half and pixel 2. Each span's parts add up to its Width.
std::vector<TSpan> Spans(int source, int target) {
    std::vector<TSpan> spans(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double start = i * step, end = (i + 1) * step;
        TSpan& span = spans[static_cast<std::size_t>(i)];
        span.From = static_cast<int>(start);
        // Rounding may carry the last end slightly past the source; the limit keeps the index
        // inside it.
        span.To = std::min(source, static_cast<int>(std::ceil(end)));
        span.FirstPart = std::min(end, span.From + 1.0) - start;
        span.LastPart = end - (span.To - 1);
        if (span.To - 1 == span.From) span.LastPart = span.FirstPart;
        span.Width = end - start;
    }
    return spans;
}

double Part(const TSpan& span, int at) {
    if (at == span.From) return span.FirstPart;
    if (at == span.To - 1) return span.LastPart;
    return 1.0;
}

} // namespace

TDib ScaleDib(const TDib& source, int width, int height) {
    TDib target;
    target.Info = source.Info;
    target.Info.bmiHeader.biWidth = width;
    target.Info.bmiHeader.biHeight = -height;
    target.Bits.assign(static_cast<std::size_t>(width) * height * 4, 0);
    const int sourceWidth = source.Width(), sourceHeight = source.Height();
    const std::vector<TSpan> across = Spans(sourceWidth, width), down = Spans(sourceHeight, height);
    // Across first, into a row of sums per source row; then down.
    std::vector<double> rows(static_cast<std::size_t>(width) * sourceHeight * 3);
    for (int y = 0; y < sourceHeight; ++y)
        for (int x = 0; x < width; ++x) {
            const TSpan& span = across[static_cast<std::size_t>(x)];
            double sum[3] = {};
            for (int from = span.From; from < span.To; ++from) {
                const std::uint8_t* pixel =
                    &source.Bits[(static_cast<std::size_t>(y) * sourceWidth + from) * 4];
                for (int c = 0; c < 3; ++c)
                    sum[c] += pixel[c] * Part(span, from);
            }
            // Dividing by the span's width makes the weighted sum an average: 10, 20, 30 reduced
            // to two give 13.33 and 26.67. The rows stay doubles, so rounding happens once, at the
            // end.
            for (int c = 0; c < 3; ++c)
                rows[(static_cast<std::size_t>(y) * width + x) * 3 + c] = sum[c] / span.Width;
        }
    for (int y = 0; y < height; ++y) {
        const TSpan& span = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            double sum[3] = {};
            for (int from = span.From; from < span.To; ++from)
                for (int c = 0; c < 3; ++c)
                    sum[c] += rows[(static_cast<std::size_t>(from) * width + x) * 3 + c] *
                              Part(span, from);
            std::uint8_t* pixel = &target.Bits[(static_cast<std::size_t>(y) * width + x) * 4];
            // Adding 0.5 before the cast rounds to the nearest value (26.67 gives 27); the clamp
            // holds 255.5 down to 255.
            for (int c = 0; c < 3; ++c)
                pixel[c] =
                    static_cast<std::uint8_t>(std::clamp(sum[c] / span.Width + 0.5, 0.0, 255.0));
        }
    }
    return target;
}

} // namespace talvane::win32
