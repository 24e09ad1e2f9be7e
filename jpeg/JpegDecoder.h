// Decodes a baseline or progressive JPEG held in memory into a 24-bit RGB
// bitmap with libjpeg's decompressor, at full scale with its default options.
// Every failure is an EJpegError: a library error ends the decoding with
// "JPEG error #<code>"; warnings are not shown, but data that ends before the
// picture does counts as an error rather than a half-grey picture.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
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

// The pixel layout of the rows DecodeJpegInto writes.
enum class TPixelFormat {
    Rgb24,  // R, G, B
    Bgrx32, // a 32-bit 0xFFRRGGBB in the machine's byte order (B, G, R, 255 on little-endian)
};

// Called once, with the picture's size, before any row is written: the
// first row of at least width pixels and the distance between rows in bytes.
using TRowsFor = std::function<std::pair<std::uint8_t*, std::size_t>(int width, int height)>;

// Decodes straight into the caller's rows: for a toolkit's 32-bit image no
// 24-bit buffer and no conversion pass (libjpeg-turbo's extended colour
// spaces; other libjpeg builds convert row by row). Throws EJpegError.
void DecodeJpegInto(std::span<const std::uint8_t> bytes, TPixelFormat format,
                    const TRowsFor& rowsFor);

} // namespace talvane
