#include "win32/WinPng.h"

#include "win32/WinCom.h"
#include "win32/WinOle.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <wincodec.h>

namespace talvane::win32 {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::string_view kDropped[] = {"tIME", "tEXt", "zTXt", "iTXt"};

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The rows top down, each pixel blue, green, red: WIC's 24-bit BGR.
std::vector<BYTE> Rows24(const TDib& picture, UINT stride) {
    const auto width = static_cast<std::size_t>(picture.Width());
    const auto height = static_cast<std::size_t>(picture.Height());
    std::vector<BYTE> rows(stride * height);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            std::copy_n(&picture.Bits[(y * width + x) * 4], 3, &rows[y * stride + x * 3]);
    return rows;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const TDib& picture) {
    const TOle& ole = Ole();
    if (!ole.Initialised() || picture.Bits.empty()) return {};
    TComPtr<IWICImagingFactory> factory;
    if (FAILED(ole.CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, factory.OutVoid())))
        return {};
    const auto width = static_cast<UINT>(picture.Width());
    const auto height = static_cast<UINT>(picture.Height());
    const UINT stride = (width * 3 + 3) & ~3u;
    std::vector<BYTE> rows = Rows24(picture, stride);
    // Room for the rows stored as they are, deflate's worst case, and the chunks round them.
    std::vector<std::uint8_t> file(rows.size() + rows.size() / 64 + 4096);

    TComPtr<IWICStream> stream;
    TComPtr<IWICBitmapEncoder> encoder;
    TComPtr<IWICBitmapFrameEncode> frame;
    TComPtr<IPropertyBag2> options;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(file.data(), static_cast<DWORD>(file.size()))) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) ||
        FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.Out(), options.Out())) ||
        FAILED(frame->Initialize(options.Get())) || FAILED(frame->SetSize(width, height)) ||
        FAILED(frame->SetPixelFormat(&format)) ||
        !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) ||
        FAILED(frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data())) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return {};
    ULARGE_INTEGER end{};
    if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &end)) || end.QuadPart > file.size())
        return {};
    file.resize(static_cast<std::size_t>(end.QuadPart));
    return WithoutTimeOrText(file);
}

// Each chunk: its length (4 bytes, big-endian), its type (4), its data, its CRC (4).
std::vector<std::uint8_t> WithoutTimeOrText(std::span<const std::uint8_t> png) {
    if (png.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), png.begin()))
        return {png.begin(), png.end()};
    std::vector<std::uint8_t> kept(png.begin(), png.begin() + kSignature.size());
    std::size_t at = kSignature.size();
    while (png.size() - at >= 12) {
        const std::size_t length = BigEndian(&png[at]);
        if (length > png.size() - at - 12) break; // cut short: the rest as it is
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const std::size_t end = at + 12 + length;
        if (std::find(std::begin(kDropped), std::end(kDropped), type) == std::end(kDropped))
            kept.insert(kept.end(), png.begin() + static_cast<std::ptrdiff_t>(at),
                        png.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    kept.insert(kept.end(), png.begin() + static_cast<std::ptrdiff_t>(at), png.end());
    return kept;
}

} // namespace talvane::win32
