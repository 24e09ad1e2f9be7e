/*
 * Converts text between UTF-8 and UTF-16 with the system's functions, calling each twice: first
 * for the size, then to fill a string of exactly that size.
 */
#include "win32/WinText.h"

#include <limits>
#include <stdexcept>
#include <windows.h>

namespace talvane::win32 {
namespace {

int LengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Widen(std::string_view utf8) {
    // Empty text returns early because the system treats a length of zero as an error.
    if (utf8.empty()) return {};
    const int length = LengthOf(utf8.size());
    // With an explicit length no closing null is counted: the two bytes of "é" give size 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = LengthOf(utf16.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

} // namespace talvane::win32
