// A long entry's text and its editing, without a toolkit. A control lays
// out its whole text at every change: seconds for a pasted 10 MB. So an
// entry whose text is longer than kLongEntry is edited here, in UTF-16
// code units, while its control holds only the part around the cursor
// (Part). The front ends forward the editing keys and the clipboard's
// commands while Active() (form/LongEntry.h does it for the desktop's), and
// show the part after each; the same keys do the same on each of them.
// Steps are undone as a control undoes them: a run of typed characters is
// one step; a paste, a cut, an erasure each another.
#pragma once

#include "form/Entries.h"
#include "form/TextUnits.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvane {

// The editing keys, as each front end names them.
enum class TEditKey { Left, Right, Home, End, Backspace, Delete, SelectAll, Undo, Redo };

class TLongText {
public:
    // Whether a text of this many code units is the model's: too long for
    // a control to lay out at every change.
    static constexpr bool IsLong(std::size_t length) { return length > kLongEntry; }
    // Whether an edit that replaces `replaced` of a text's `length` units
    // with `inserted` ones leaves it long: a paste or a drop that does goes
    // to the model.
    static constexpr bool MakesLong(std::size_t length, std::size_t replaced,
                                    std::size_t inserted) {
        return IsLong(length - std::min(replaced, length) + inserted);
    }

    // While the text, or a step that can be undone, is long, the entry is
    // edited here; the control's own editing does the rest.
    bool Active() const;

    const std::u16string& Text() const { return text_; }
    std::size_t Anchor() const { return anchor_; }
    std::size_t Caret() const { return caret_; }
    std::size_t Start() const { return std::min(anchor_, caret_); }
    std::size_t End() const { return std::max(anchor_, caret_); }
    std::u16string_view Selected() const;
    bool AllSelected() const { return Start() == 0 && End() == text_.size(); }

    // A text set from outside: the cursor after it, nothing to undo.
    void Set(std::u16string text);
    // Clamped to the text, never inside a surrogate pair.
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, text_.size()); }
    // Collapses a selection to its side, or moves the caret by a unit (a
    // character: a surrogate pair whole; a word as an entry moves by it; the
    // line: an entry's one line, the whole text); with extend, moves the
    // caret and keeps the anchor.
    void Move(bool forward, TTextUnit unit, bool extend);

    // Replaces the selection (or inserts at the caret). Typed characters
    // in a row are one step.
    void Replace(std::u16string_view inserted);
    void Type(char16_t character);
    // What a paste keeps (up to the first line break) in place of the selection.
    void Paste(std::u16string_view clipboard);
    // Erases the selection, or the unit before or after the caret.
    void Erase(bool forward, TTextUnit unit = TTextUnit::Character);
    // The selection, erased; what it was, for the clipboard.
    std::u16string Cut();
    bool Undo();
    bool Redo();

    // A key as a front end gets it, with its modifiers.
    void Key(TEditKey key, bool shift, bool control);

    // What the control shows: a short text whole, a long one up to
    // kShownAroundCursor units either side of the caret (never half a
    // character); and the selection in it.
    struct TPart {
        std::size_t From;
        std::u16string_view Text;
        std::size_t Anchor, Caret;
    };
    TPart Part() const;
    // The control's own selection in a part that starts at from (a click, a
    // drag), into the whole text. The selection Part gave leaves the
    // model's as it is: a whole text selected stays so.
    void SelectInPart(std::size_t from, std::size_t anchor, std::size_t caret);

private:
    struct TStep {
        std::size_t At;
        std::u16string Removed, Inserted;
        std::size_t AnchorBefore, CaretBefore;
        bool Typing;
    };

    std::size_t Edge(std::size_t from, bool forward, TTextUnit unit) const;
    void Apply(std::size_t start, std::size_t end, std::u16string_view inserted, bool typing);

    std::u16string text_;
    std::size_t anchor_ = 0, caret_ = 0;
    std::vector<TStep> undo_, redo_;
};

} // namespace talvane
