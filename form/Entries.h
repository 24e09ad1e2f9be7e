// The program's rules for its single-line entries. Of a text pasted or
// dropped into an entry, only what comes before its first line break (CR or
// LF) is kept, as a classic single-line entry does: a spreadsheet cell
// copied as «175⏎» pastes as «175». Typed text never holds a line break.
// For any code unit type: UTF-8, UTF-16, wchar_t. And a text too long for a
// control to lay out at every change is held apart and shown in part.
#pragma once

#include <string_view>

namespace talvane {

// Past this many UTF-16 code units an entry holds its text itself and its
// control shows only the part around the cursor: this many before it and
// after it. (A control lays out its whole text at each change: seconds for
// a pasted 10 MB.)
inline constexpr std::size_t kLongEntry = 32 * 1024;
inline constexpr std::size_t kShownAroundCursor = 256;

// The line breaks a paste is cut before: CR and LF.
inline constexpr char kLineBreaks[] = "\r\n";

// The length of what a paste of text keeps, in code units.
template <class Char> constexpr std::size_t PastedLength(std::basic_string_view<Char> text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        for (const char lineBreak : std::string_view(kLineBreaks))
            if (text[i] == Char(lineBreak)) return i;
    return text.size();
}

template <class Char>
constexpr std::basic_string_view<Char> PastedText(std::basic_string_view<Char> text) {
    return text.substr(0, PastedLength(text));
}

} // namespace talvane
