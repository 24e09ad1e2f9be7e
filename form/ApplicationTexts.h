// The application object's texts: its title, taken from the executable's
// name, and the text of its error box.
#pragma once

#include <string>
#include <string_view>

namespace talvane {

// The executable's file name without its folder ("/" or "\"), cut before its
// first "." and in lower case after the first character: TALVANE.EXE gives
// "Talvane". Only ASCII letters change case.
std::string ApplicationTitle(std::string_view executablePath);

// The message, and a "." after a last character that sorts after "."
// (letters, digits, Chinese, "/", ":", "?" …), but not after ".", a blank,
// "!", a quote, ")", "," or "-". UTF-8: every non-ASCII character sorts after.
std::string ErrorBoxText(std::string_view message);

} // namespace talvane
