// The long-text cases every front end passes, as tests/support/
// long-text-cases.txt writes them (it says how), compiled into the test
// program so that it reads them wherever it runs (under wine, under node).
// Read on first use, never at start-up; a case the file writes wrongly
// throws, naming its line.
#pragma once

#include "form/LongText.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace talvane::test {

// Count copies of Text, or (Pasted) the case's pasted text.
struct TTextPiece {
    std::u16string Text;
    std::size_t Count = 1;
    bool Pasted = false;
};
using TTextPieces = std::vector<TTextPiece>;

// The pieces in a row, P standing for pasted.
std::u16string TextOf(const TTextPieces& pieces, std::u16string_view pasted = {});

struct TLongTextStep {
    enum class TKind { Key, Copy, Cut, Typed };
    TKind Kind = TKind::Key;
    TEditKey Key = TEditKey::Left; // SelectAll, Undo and Redo too, as their usual keys
    bool Shift = false, Control = false;
    std::u16string Typed;
};

struct TLongTextCase {
    std::string Name;
    TTextPieces Pasted;
    std::vector<TLongTextStep> Steps;
    TTextPieces After;
    std::size_t Anchor = 0, Caret = 0;
    std::optional<TTextPieces> Clipboard; // none where not checked
};

const std::vector<TLongTextCase>& LongTextCases();

// A case is printed by its name.
inline void PrintTo(const TLongTextCase& c, std::ostream* out) {
    *out << c.Name;
}

// A case's name as a test's: its letters and digits, the rest one _.
std::string TestName(const TLongTextCase& c);

// What the clipboard holds after the paste, before the steps.
inline constexpr char16_t kClipboardBefore[] = u"before";

} // namespace talvane::test
