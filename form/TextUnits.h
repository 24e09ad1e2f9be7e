// Where the units of an entry's text begin and end: a character (a
// surrogate pair is one), a word and the line, for a screen reader's
// questions and for the entry's own moves. Words are of one definition,
// read two ways: a reader's word is a run of letters and digits (a point or
// comma between two digits is part of the number: «175.5»), a Han
// character alone, a run of blanks, or any other sign alone; an entry's
// word, which Ctrl+Left and Ctrl+Right move by, is a run of anything but
// blanks and ASCII punctuation (and the Chinese «、。，»), which part words.
// An entry holds one line: the line, the sentence and the paragraph are the
// whole text. Offsets count UTF-16 code units. Every question is answered
// by looking only at the unit asked about and its neighbours, on any
// offset and any text, a 10 MB paste included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvane {

enum class TTextUnit { Character, Word, Line };

// [Start, End) in code units; both -1 for an offset outside the text.
struct TTextSpan {
    int Start = -1, End = -1;
    friend bool operator==(const TTextSpan&, const TTextSpan&) = default;
};

// The unit that holds offset; at the end of the text, for words and the
// line, the last one (a character there is none: an empty span at the end).
// Words are a reader's.
TTextSpan UnitAt(std::u16string_view text, int offset, TTextUnit unit);
// The unit just before, or just after, the one UnitAt gives; an empty span
// at the start, or at the end, where there is none.
TTextSpan UnitBefore(std::u16string_view text, int offset, TTextUnit unit);
TTextSpan UnitAfter(std::u16string_view text, int offset, TTextUnit unit);

// Where the character that holds offset (at most the text's size) starts:
// the offset itself, or one before it inside a surrogate pair.
std::size_t CharacterStart(std::u16string_view text, std::size_t offset);

// Where Ctrl+Right (forward) or Ctrl+Left takes an entry's caret from
// offset, as a Windows entry does: to the start of the next word, or back
// to the start of this word or the one before.
std::size_t EntryWordEdge(std::u16string_view text, std::size_t offset, bool forward);

// An entry's text as the form reads it (UTF-8), a lone surrogate as U+FFFD.
std::string Utf8Of(std::u16string_view text);

} // namespace talvane
