#include "jpeg/JpegDecoder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jerror.h>
#include <jpeglib.h>
#include <string>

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

struct TDecompressor {
    jpeg_decompress_struct Info{};
    TErrorManager Errors{};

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

// False when libjpeg raised an error (its code in d.Errors) or the picture is
// too large. The bitmap belongs to the caller, so its state after a jump is
// well defined.
bool Decode(TDecompressor& d, std::span<const std::uint8_t> bytes, TBitmap24& bitmap) {
    if (setjmp(d.Errors.Jump)) return false;
    jpeg_create_decompress(&d.Info);
    jpeg_mem_src(&d.Info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.Info, TRUE);
    if (static_cast<std::uint64_t>(d.Info.image_width) * d.Info.image_height > kMaxJpegPixels) {
        d.Errors.TooLarge = true;
        return false;
    }
    d.Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.Info);

    bitmap.Width = static_cast<int>(d.Info.output_width);
    bitmap.Height = static_cast<int>(d.Info.output_height);
    const std::size_t stride = std::size_t{d.Info.output_width} * 3;
    bitmap.Rgb.resize(stride * d.Info.output_height);
    while (d.Info.output_scanline < d.Info.output_height) {
        JSAMPROW row = bitmap.Rgb.data() + stride * d.Info.output_scanline;
        jpeg_read_scanlines(&d.Info, &row, 1);
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

} // namespace

TBitmap24 DecodeJpeg(std::span<const std::uint8_t> bytes) {
    TDecompressor decompressor;
    TBitmap24 bitmap;
    if (!Decode(decompressor, bytes, bitmap)) {
        if (decompressor.Errors.TooLarge)
            throw EJpegError("JPEG error: the picture is larger than " +
                             std::to_string(kMaxJpegPixels) + " pixels");
        throw EJpegError("JPEG error #" + std::to_string(decompressor.Errors.Code));
    }
    return bitmap;
}

} // namespace talvane
