#include "form/LongEntry.h"

#include "form/Entries.h"

namespace talvane {

bool TLongEntry::ShowsPart() const {
    return modelled_ && control_.ControlText().size() != model_.Text().size();
}

TSelection TLongEntry::Selection() const {
    if (!modelled_) return control_.ControlSelection();
    return {model_.Anchor(), model_.Caret()};
}

void TLongEntry::Select(TSelection selection) {
    if (!modelled_) {
        control_.SelectInControl(selection);
        return;
    }
    model_.Select(selection.Anchor, selection.Caret);
    Show();
}

void TLongEntry::SelectAll() {
    if (!modelled_) {
        control_.SelectInControl({0, control_.ControlText().size()});
        return;
    }
    model_.SelectAll();
    Show();
}

void TLongEntry::SetText(std::u16string text) {
    model_.Set(std::move(text));
    Show();
}

void TLongEntry::SetText(std::u16string text, TSelection selection) {
    model_.Set(std::move(text));
    model_.Select(selection.Anchor, selection.Caret);
    Show();
}

// A short edit of a short text stays the control's own, with its undo; one
// that makes the text long goes to the model, which undoes it too.
void TLongEntry::Replace(std::size_t start, std::size_t end, std::u16string_view inserted) {
    const std::u16string_view kept = PastedText(inserted);
    if (!modelled_) {
        std::u16string text = control_.ControlText();
        if (!TLongText::MakesLong(text.size(), end - start, kept.size())) {
            control_.ReplaceInControl(start, end, kept);
            return;
        }
        model_.Set(std::move(text));
    }
    model_.Select(start, end);
    model_.Replace(kept);
    Show();
}

void TLongEntry::Paste(std::u16string_view clipboard) {
    if (control_.ReadOnly()) return;
    const TSelection selection = Selection();
    Replace(selection.Start(), selection.End(), clipboard);
}

bool TLongEntry::TakesDrop(std::u16string_view dropped) const {
    return modelled_ ||
           TLongText::MakesLong(control_.ControlText().size(), 0, PastedLength(dropped));
}

bool TLongEntry::Insert(std::u16string_view text) {
    if (modelled_ && text.size() == 1) {
        Type(text);
        return true;
    }
    const TSelection selection = Selection();
    if (!modelled_ &&
        !TLongText::MakesLong(control_.ControlText().size(), selection.End() - selection.Start(),
                              PastedLength(text)))
        return false;
    // More than a character at once is one step, whatever its length.
    if (!control_.ReadOnly()) Replace(selection.Start(), selection.End(), text);
    return true;
}

void TLongEntry::Edited() {
    std::u16string shown = control_.ControlText();
    const TSelection selection = control_.ControlSelection();
    if (!modelled_) {
        if (TLongText::IsLong(shown.size())) SetText(std::move(shown), selection);
        return;
    }
    if (std::u16string_view(model_.Text()).substr(shownFrom_, shownLength_) == shown) return;
    model_.Select(shownFrom_, shownFrom_ + shownLength_);
    model_.Replace(shown);
    model_.Select(shownFrom_ + selection.Anchor, shownFrom_ + selection.Caret);
    Show();
}

void TLongEntry::Key(TEditKey key, bool shift, bool control) {
    const bool edits = key == TEditKey::Backspace || key == TEditKey::Delete ||
                       key == TEditKey::Undo || key == TEditKey::Redo;
    if (edits && control_.ReadOnly()) return;
    model_.Key(key, shift, control);
    Show();
}

void TLongEntry::Type(std::u16string_view typed) {
    if (control_.ReadOnly() || typed.empty()) return;
    for (const char16_t c : typed)
        model_.Type(c);
    Show();
}

void TLongEntry::Copy() {
    if (!model_.Selected().empty()) control_.SetClipboard(model_.Selected());
}

void TLongEntry::Cut() {
    if (control_.ReadOnly() || model_.Selected().empty()) return;
    control_.SetClipboard(model_.Cut());
    Show();
}

void TLongEntry::Clear() {
    if (control_.ReadOnly()) return;
    model_.Replace({});
    Show();
}

void TLongEntry::TakeSelection() {
    const TSelection shown = control_.ControlSelection();
    model_.SelectInPart(shownFrom_, shown.Anchor, shown.Caret);
}

// The model's text, or its part, into the control; the control's own again
// once nothing long is left to edit or undo.
void TLongEntry::Show() {
    modelled_ = model_.Active();
    const TLongText::TPart part = model_.Part();
    shownFrom_ = part.From;
    shownLength_ = part.Text.size();
    control_.ShowInControl(part.Text, {part.Anchor, part.Caret});
}

} // namespace talvane
