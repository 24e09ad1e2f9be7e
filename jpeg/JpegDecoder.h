// Decodes a baseline or progressive JPEG held in memory into a 24-bit RGB
// bitmap with libjpeg's decompressor, at full scale with its default options.
// Every failure is an EJpegError: a library error ends the decoding with
// "JPEG error #<code>"; warnings are not shown, but data that ends before the
// picture does counts as an error rather than a half-grey picture.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace talvane {

class EJpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rows top to bottom, three bytes (R, G, B) a pixel, no padding.
struct TBitmap24 {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

// Larger pictures are refused before anything is allocated for them.
inline constexpr std::uint64_t kMaxJpegPixels = 16'777'216; // 4096 × 4096

TBitmap24 DecodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace talvane
