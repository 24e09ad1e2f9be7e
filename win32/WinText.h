// The one place where text crosses between the engine (UTF-8) and the
// wide-character Windows API (UTF-16). Invalid UTF-8 becomes U+FFFD, as the
// system converts it; nothing here knows what the text means.
#pragma once

#include <string>
#include <string_view>

namespace talvane::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace talvane::win32
