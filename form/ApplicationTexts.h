// The application object's texts: its title, taken from the executable's
// name, the text of its error box, and the sign that it runs.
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

// Held by the Windows program while it runs, in every session: how its
// installer tells that it runs. The window's class cannot tell, being the
// default of a whole family of programs.
inline constexpr std::string_view kRunningMutex =
    "Global\\Talvane.Running.4621bf7b-3ef0-4798-9dda-d0594ead1791";

} // namespace talvane
