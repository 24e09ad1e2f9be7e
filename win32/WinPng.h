// A picture as the bytes of a PNG file, by WIC's PNG encoder (through COM,
// loaded at the first use): 24-bit colour. The same picture gives the same
// bytes run after run: the chunks that may hold a time or a text (the
// encoder's name, where one writes it) are left out.
#pragma once

#include "win32/WinPictures.h"

#include <cstdint>
#include <span>
#include <vector>

namespace talvane::win32 {

// Empty where WIC is missing or refuses.
std::vector<std::uint8_t> EncodePng(const TDib& picture);

// A PNG file's bytes without its tIME, tEXt, zTXt and iTXt chunks; bytes
// that are no PNG as they are.
std::vector<std::uint8_t> WithoutTimeOrText(std::span<const std::uint8_t> png);

} // namespace talvane::win32
