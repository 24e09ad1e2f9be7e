// Any bytes through the JPEG decoder: a bitmap of the size it claims, or an
// EJpegError; never a crash, an abort, a leak or an unbounded allocation.
#include "FuzzCheck.h"
#include "jpeg/JpegDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const talvane::TBitmap24 bitmap = talvane::DecodeJpeg({data, size});
        FUZZ_CHECK(bitmap.Width > 0 && bitmap.Height > 0);
        FUZZ_CHECK(bitmap.Rgb.size() == std::size_t(bitmap.Width) * std::size_t(bitmap.Height) * 3);
    } catch (const talvane::EJpegError&) {
    }
    return 0;
}
