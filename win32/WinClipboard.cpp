#include "win32/WinClipboard.h"

#include "win32/WinText.h"

#include <cstring>

namespace talvane::win32 {
namespace {

// A clipboard manager reading what another program just put there holds
// it that long at most, as a rule.
constexpr DWORD kRetryAfterMs = 100;

bool OpenFor(HWND owner) {
    if (OpenClipboard(owner)) return true;
    Sleep(kRetryAfterMs);
    return OpenClipboard(owner) != FALSE;
}

// The clipboard takes the block over once it has it; else it is freed here.
bool Put(UINT format, const void* data, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block) GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    if (SetClipboardData(format, block)) return true;
    GlobalFree(block);
    return false;
}

} // namespace

UINT PngClipboardFormat() {
    static const UINT format = RegisterClipboardFormatW(L"PNG");
    return format;
}

std::wstring WithCrLf(std::wstring_view text) {
    std::wstring crlf;
    crlf.reserve(text.size() + 8);
    for (const wchar_t c : text) {
        if (c == L'\n') crlf += L'\r';
        crlf += c;
    }
    return crlf;
}

std::vector<std::uint8_t> PackedDib(const TDib& picture) {
    const int width = picture.Width(), height = picture.Height();
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // positive: bottom up
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> packed(sizeof header + header.biSizeImage);
    std::memcpy(packed.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row =
            &packed[sizeof header + static_cast<std::size_t>(height - 1 - y) * stride];
        const std::uint8_t* source = &picture.Bits[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x)
            std::memcpy(row + x * 3, source + x * 4, 3);
    }
    return packed;
}

TClipboardFill FillClipboard(HWND owner, std::string_view utf8, const TDib* picture,
                             std::span<const std::uint8_t> png) {
    // Made before the clipboard is opened: another program waits for it no longer than it must.
    const std::wstring text = WithCrLf(Widen(utf8));
    const std::vector<std::uint8_t> dib =
        picture ? PackedDib(*picture) : std::vector<std::uint8_t>();
    if (!OpenFor(owner)) return TClipboardFill::Nothing;
    EmptyClipboard();
    const bool wrote = Put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    const bool pictured = !dib.empty() && Put(CF_DIB, dib.data(), dib.size());
    if (pictured && !png.empty()) Put(PngClipboardFormat(), png.data(), png.size());
    CloseClipboard();
    if (!wrote) return TClipboardFill::Nothing;
    return pictured ? TClipboardFill::All : TClipboardFill::TextOnly;
}

} // namespace talvane::win32
