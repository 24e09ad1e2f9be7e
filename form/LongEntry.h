// What an entry does around the long-text model (form/LongText.h), whatever
// its toolkit, on the desktop and in the browser: whether the model or the
// control holds the text, the part the control shows, the paste, drop or
// input method's commit that makes a text long, and the keys and clipboard
// commands while the model edits. A front end keeps only its toolkit's
// calls: it implements TEntryControl (the control's text and selection,
// its own edit, the clipboard) and maps its key codes and commands to
// TLongEntry's.
#pragma once

#include "form/LongText.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace talvane {

// Where a selection was started and where its caret is, in code units.
struct TSelection {
    std::size_t Anchor = 0, Caret = 0;
    std::size_t Start() const { return std::min(Anchor, Caret); }
    std::size_t End() const { return std::max(Anchor, Caret); }
    friend bool operator==(const TSelection&, const TSelection&) = default;
};

// The control's own calls, in its own offsets: while the model holds the
// text, those of the part it shows.
class TEntryControl {
public:
    virtual ~TEntryControl() = default;

    virtual std::u16string ControlText() const = 0;
    virtual TSelection ControlSelection() const = 0;
    virtual void SelectInControl(TSelection selection) = 0;
    // The control's own edit of [start, end), which it can undo itself.
    virtual void ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) = 0;
    // A text in place of the control's, with nothing of its own to undo.
    virtual void ShowInControl(std::u16string_view text, TSelection selection) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetClipboard(std::u16string_view text) = 0;
};

class TLongEntry {
public:
    explicit TLongEntry(TEntryControl& control) : control_(control) {}
    TLongEntry(const TLongEntry&) = delete;
    TLongEntry& operator=(const TLongEntry&) = delete;

    // While the text, or a step that can be undone, is long, the model
    // holds it and the control shows the part from ShownFrom().
    bool Modelled() const { return modelled_; }
    const TLongText& Model() const { return model_; }
    std::size_t ShownFrom() const { return shownFrom_; }
    // Whether the control holds less than the whole text.
    bool ShowsPart() const;

    // The whole text's selection.
    TSelection Selection() const;
    void Select(TSelection selection);
    void SelectAll();
    // A text set from outside: the cursor after it, nothing to undo.
    void SetText(std::u16string text);
    // The same with its selection: what a page held before its program came.
    void SetText(std::u16string text, TSelection selection);

    // Replaces [start, end) as a paste there does: with what comes before
    // the first line break, by the control's own edit unless the text is or
    // becomes long.
    void Replace(std::size_t start, std::size_t end, std::u16string_view inserted);
    // The clipboard's text pasted over the selection.
    void Paste(std::u16string_view clipboard);
    // Whether a drop goes through Replace, rather than to the control's own
    // drop (which moves a text dragged within it).
    bool TakesDrop(std::u16string_view dropped) const;
    // Text typed, or committed by an input method, over the selection,
    // before the control takes it: the model's while it edits, and one
    // that makes the text long is held as a paste is (an on-screen
    // keyboard commits a clipboard's 10 MB so). False when the control's
    // own edit takes it.
    bool Insert(std::u16string_view text);
    // The control edited its text itself, as it could not be kept from
    // doing (an input method's composition): a text it made long goes to
    // the model, and while the model holds the text the part's edit goes
    // into it.
    void Edited();

    // While Modelled(), the control leaves these to the model: the editing
    // keys, typed text and the clipboard's commands. A read-only entry
    // moves, selects and copies.
    void Key(TEditKey key, bool shift, bool control);
    void Type(std::u16string_view typed);
    void Copy();
    void Cut();
    void Clear();
    // The control's selection in the part (after a click, a drag), into the model.
    void TakeSelection();

private:
    void Show();

    TEntryControl& control_;
    TLongText model_; // the text while modelled_
    bool modelled_ = false;
    std::size_t shownFrom_ = 0, shownLength_ = 0;
};

} // namespace talvane
