#include "form/TextUnits.h"

#include <algorithm>
#include <cstdint>

namespace talvane {
namespace {

enum class TClass { Blank, Letter, Han, Sign };

// The two ways one definition of a word is read (TextUnits.h).
enum class TWords { Reader, Entry };

bool High(char16_t c) {
    return (c & 0xFC00) == 0xD800;
}
bool Low(char16_t c) {
    return (c & 0xFC00) == 0xDC00;
}

// The character at i, which does not start on the second half of a pair.
std::uint32_t CodeAt(std::u16string_view text, std::size_t i) {
    const char16_t c = text[i];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A half without its partner is
    // returned as it is.
    if (High(c) && i + 1 < text.size() && Low(text[i + 1]))
        return 0x10000 + ((std::uint32_t(c) - 0xD800) << 10) +
               (std::uint32_t(text[i + 1]) - 0xDC00);
    return c;
}

// Code units of the character that starts at i, and of the one that ends at i.
std::size_t WidthAt(std::u16string_view text, std::size_t i) {
    return High(text[i]) && i + 1 < text.size() && Low(text[i + 1]) ? 2 : 1;
}
std::size_t WidthBefore(std::u16string_view text, std::size_t i) {
    // Needs i of at least 1, as callers subtract the result from i.
    return i >= 2 && Low(text[i - 1]) && High(text[i - 2]) ? 2 : 1;
}

bool InRange(std::uint32_t c, std::uint32_t first, std::uint32_t last) {
    return c >= first && c <= last;
}

TClass ClassOf(std::uint32_t c) {
    if (c <= 0x20 || c == 0xA0 || c == 0x1680 || InRange(c, 0x2000, 0x200A) || c == 0x2028 ||
        c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000)
        return TClass::Blank;
    if (c < 0x80) {
        const bool letter =
            InRange(c, '0', '9') || InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || c == '_';
        return letter ? TClass::Letter : TClass::Sign;
    }
    if (InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xF900, 0xFAFF) ||
        InRange(c, 0x20000, 0x3FFFF))
        return TClass::Han;
    // The blank 0x3000 was taken above. Unpaired surrogates land here, so each is a sign alone.
    if (InRange(c, 0x2010, 0x205E) || InRange(c, 0x3001, 0x303F) || InRange(c, 0xFF01, 0xFF0F) ||
        InRange(c, 0xFF1A, 0xFF20) || InRange(c, 0xFF3B, 0xFF40) || InRange(c, 0xFF5B, 0xFF65) ||
        InRange(c, 0xD800, 0xDFFF) || c == 0xA1 || c == 0xBF || c == 0xB7)
        return TClass::Sign;
    // Whatever no range above names is a letter, such as accented Latin or the full-width digits
    // from 0xFF10 to 0xFF19.
    return TClass::Letter;
}

bool Digit(std::u16string_view text, std::size_t i) {
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// The class of the character at i. A reader's words keep a number's point
// or comma; an entry's know only what makes a word (a letter) and what
// parts words (a blank).
TClass ClassAt(std::u16string_view text, std::size_t i, TWords words) {
    const std::uint32_t code = CodeAt(text, i);
    const TClass kind = ClassOf(code);
    if (words == TWords::Entry) {
        const bool parts = kind == TClass::Blank || (kind == TClass::Sign && code < 0x80) ||
                           code == 0x3001 || code == 0x3002 || code == 0xFF0C;
        return parts ? TClass::Blank : TClass::Letter;
    }
    const char16_t c = text[i];
    if ((c == u'.' || c == u',') && i > 0 && Digit(text, i - 1) && Digit(text, i + 1))
        return TClass::Letter;
    return kind;
}

// Runs of letters and of blanks are one word; a Han character or a sign is
// one alone.
bool Joins(TClass a) {
    return a == TClass::Letter || a == TClass::Blank;
}

// The word that holds the character starting at i (i < size).
TTextSpan WordAt(std::u16string_view text, std::size_t i, TWords words) {
    const TClass kind = ClassAt(text, i, words);
    std::size_t start = i, end = i + WidthAt(text, i);
    if (Joins(kind)) {
        while (start > 0) {
            const std::size_t before = start - WidthBefore(text, start);
            if (ClassAt(text, before, words) != kind) break;
            start = before;
        }
        while (end < text.size() && ClassAt(text, end, words) == kind)
            end += WidthAt(text, end);
    }
    return {static_cast<int>(start), static_cast<int>(end)};
}

TTextSpan At(std::u16string_view text, std::size_t offset, TTextUnit unit) {
    const int size = static_cast<int>(text.size());
    switch (unit) {
    case TTextUnit::Character: {
        if (offset == text.size()) return {size, size};
        const std::size_t start = CharacterStart(text, offset);
        return {static_cast<int>(start), static_cast<int>(start + WidthAt(text, start))};
    }
    case TTextUnit::Word:
        if (text.empty()) return {0, 0};
        return WordAt(text, CharacterStart(text, offset == text.size() ? offset - 1 : offset),
                      TWords::Reader);
    case TTextUnit::Line: return {0, size};
    }
    return {};
}

bool Outside(std::u16string_view text, int offset) {
    // An offset equal to the size is allowed: it is the position after the last character.
    return offset < 0 || static_cast<std::size_t>(offset) > text.size();
}

} // namespace

TTextSpan UnitAt(std::u16string_view text, int offset, TTextUnit unit) {
    if (Outside(text, offset)) return {};
    return At(text, static_cast<std::size_t>(offset), unit);
}

TTextSpan UnitBefore(std::u16string_view text, int offset, TTextUnit unit) {
    if (Outside(text, offset)) return {};
    const TTextSpan here = At(text, static_cast<std::size_t>(offset), unit);
    // Returning at 0 keeps WidthBefore from being asked about the text's start. At the end of "ab"
    // the character here is the empty [2, 2), so the one before is [1, 2).
    if (here.Start <= 0 || unit == TTextUnit::Line) return {0, 0};
    const std::size_t start = static_cast<std::size_t>(here.Start);
    return At(text, start - WidthBefore(text, start), unit);
}

TTextSpan UnitAfter(std::u16string_view text, int offset, TTextUnit unit) {
    if (Outside(text, offset)) return {};
    const TTextSpan here = At(text, static_cast<std::size_t>(offset), unit);
    const int size = static_cast<int>(text.size());
    if (here.End >= size || unit == TTextUnit::Line) return {size, size};
    // End is the first unit past this one: in "ab 12" the word at 0 is [0, 2), so the next is the
    // blank [2, 3).
    return At(text, static_cast<std::size_t>(here.End), unit);
}

std::size_t CharacterStart(std::u16string_view text, std::size_t offset) {
    return offset > 0 && offset < text.size() && Low(text[offset]) && High(text[offset - 1])
               ? offset - 1
               : offset;
}

// A word, then the blanks after it; backward, the blanks before, then the word.
std::size_t EntryWordEdge(std::u16string_view text, std::size_t offset, bool forward) {
    std::size_t at = std::min(offset, text.size());
    if (forward) {
        for (const TClass run : {TClass::Letter, TClass::Blank})
            if (at < text.size() && ClassAt(text, at, TWords::Entry) == run)
                at = static_cast<std::size_t>(WordAt(text, at, TWords::Entry).End);
        return at;
    }
    for (const TClass run : {TClass::Blank, TClass::Letter}) {
        if (at == 0) break;
        const std::size_t before = at - WidthBefore(text, at);
        if (ClassAt(text, before, TWords::Entry) == run)
            at = static_cast<std::size_t>(WordAt(text, before, TWords::Entry).Start);
    }
    return at;
}

std::string Utf8Of(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); i += WidthAt(text, i)) {
        std::uint32_t c = CodeAt(text, i);
        if (InRange(c, 0xD800, 0xDFFF)) c = 0xFFFD;
        const auto byte = [&out](std::uint32_t bits) { out += static_cast<char>(bits); };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | c >> 6);
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | c >> 12);
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | c >> 18);
            byte(0x80 | (c >> 12 & 0x3F));
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace talvane
