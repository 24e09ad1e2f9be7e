#include "jpeg/JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace talvane {
namespace {

// libjpeg reports an error by calling error_exit, which must not return: ours
// jumps back into Decode. Nothing with a destructor lives between the setjmp
// and a library call, so the jump skips no cleanup.
struct TErrorManager {
    jpeg_error_mgr Base; // first, so that libjpeg's pointer is also ours
    std::jmp_buf Jump;
    int Code = 0;
    bool TooLarge = false;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<TErrorManager*>(info->err);
    errors->Code = info->err->msg_code;
    std::longjmp(errors->Jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about the data; the end of the data before the
    // end of the picture would leave it half grey, so it ends the decoding.
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF) ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

// R, G, B to the 32-bit 0xFFRRGGBB of the machine's byte order.
[[maybe_unused]] void ExpandToBgrx(const std::uint8_t* rgb, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, rgb += 3, out += 4) {
        const std::uint32_t pixel =
            0xFF000000u | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
        std::memcpy(out, &pixel, 4);
    }
}

struct TDecompressor {
    jpeg_decompress_struct Info{};
    TErrorManager Errors{};
    std::vector<std::uint8_t> Row; // one RGB row, where the library cannot write 32 bits

    TDecompressor() {
        Info.err = jpeg_std_error(&Errors.Base);
        Errors.Base.error_exit = ErrorExit;
        Errors.Base.emit_message = EmitMessage;
        Errors.Base.output_message = OutputMessage;
    }
    ~TDecompressor() { jpeg_destroy_decompress(&Info); }
    TDecompressor(const TDecompressor&) = delete;
    TDecompressor& operator=(const TDecompressor&) = delete;
};

// The libjpeg colour space that writes the format's bytes directly, if the
// library has it.
#ifdef JCS_EXTENSIONS
constexpr J_COLOR_SPACE kBgrxSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#endif

// False when libjpeg raised an error (its code in d.Errors) or the picture is
// too large. What the rows hold after a jump is the caller's, so its state is
// well defined; nothing with a destructor lives in this frame.
bool Decode(TDecompressor& d, std::span<const std::uint8_t> bytes, TPixelFormat format,
            const TRowsFor& rowsFor) {
    if (setjmp(d.Errors.Jump)) return false;
    jpeg_create_decompress(&d.Info);
    jpeg_mem_src(&d.Info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.Info, TRUE);
    if (static_cast<std::uint64_t>(d.Info.image_width) * d.Info.image_height > kMaxJpegPixels) {
        d.Errors.TooLarge = true;
        return false;
    }
    bool expand = false; // RGB rows widened here to 32 bits
    d.Info.out_color_space = JCS_RGB;
    if (format == TPixelFormat::Bgrx32) {
#ifdef JCS_EXTENSIONS
        d.Info.out_color_space = kBgrxSpace;
#else
        expand = true;
#endif
    }
    jpeg_start_decompress(&d.Info);

    const auto [first, stride] =
        rowsFor(static_cast<int>(d.Info.output_width), static_cast<int>(d.Info.output_height));
    if (expand) d.Row.resize(std::size_t{d.Info.output_width} * 3);
    while (d.Info.output_scanline < d.Info.output_height) {
        std::uint8_t* target = first + stride * d.Info.output_scanline;
        JSAMPROW row = expand ? d.Row.data() : target;
        jpeg_read_scanlines(&d.Info, &row, 1);
        if (expand) ExpandToBgrx(d.Row.data(), target, d.Info.output_width);
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

} // namespace

void DecodeJpegInto(std::span<const std::uint8_t> bytes, TPixelFormat format,
                    const TRowsFor& rowsFor) {
    TDecompressor decompressor;
    if (!Decode(decompressor, bytes, format, rowsFor)) {
        if (decompressor.Errors.TooLarge)
            throw EJpegError("JPEG error: the picture is larger than " +
                             std::to_string(kMaxJpegPixels) + " pixels");
        throw EJpegError("JPEG error #" + std::to_string(decompressor.Errors.Code));
    }
}

TBitmap24 DecodeJpeg(std::span<const std::uint8_t> bytes) {
    TBitmap24 bitmap;
    DecodeJpegInto(bytes, TPixelFormat::Rgb24, [&bitmap](int width, int height) {
        bitmap.Width = width;
        bitmap.Height = height;
        const std::size_t stride = static_cast<std::size_t>(width) * 3;
        bitmap.Rgb.resize(stride * static_cast<std::size_t>(height));
        return std::pair{bitmap.Rgb.data(), stride};
    });
    return bitmap;
}

} // namespace talvane
