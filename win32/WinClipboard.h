// The clipboard as the card's copy fills it: Unicode text with CRLF line
// ends, the picture as a packed DIB (CF_DIB, 24-bit, rows bottom up, as
// most programs read it) and as a PNG under the registered format "PNG",
// all in one opening. A clipboard another program holds is tried once
// more, a moment later.
#pragma once

#include "win32/WinPictures.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

// What went on: everything asked, the text alone, or nothing (the
// clipboard could not be opened, or took not even the text).
enum class TClipboardFill { All, TextOnly, Nothing };

// The picture and its PNG may be missing (none painted, no encoder): the
// text then goes alone. The owner is the window the clipboard is opened for.
TClipboardFill FillClipboard(HWND owner, std::string_view utf8, const TDib* picture,
                             std::span<const std::uint8_t> png);

// The registered clipboard format of PNG files, as other programs name it.
UINT PngClipboardFormat();

// A picture as CF_DIB holds it: the header, then 24-bit rows bottom up.
std::vector<std::uint8_t> PackedDib(const TDib& picture);

// "\n" as Windows' text has it, "\r\n".
std::wstring WithCrLf(std::wstring_view text);

} // namespace talvane::win32
