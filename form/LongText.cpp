#include "form/LongText.h"

#include <algorithm>

namespace talvane {

bool TLongText::Active() const {
    if (IsLong(text_.size())) return true;
    const auto longStep = [](const TStep& step) {
        return IsLong(step.Removed.size()) || IsLong(step.Inserted.size());
    };
    return std::any_of(undo_.begin(), undo_.end(), longStep) ||
           std::any_of(redo_.begin(), redo_.end(), longStep);
}

std::u16string_view TLongText::Selected() const {
    return std::u16string_view(text_).substr(Start(), End() - Start());
}

void TLongText::Set(std::u16string text) {
    text_ = std::move(text);
    anchor_ = caret_ = text_.size();
    undo_.clear();
    redo_.clear();
}

void TLongText::Select(std::size_t anchor, std::size_t caret) {
    const auto fit = [this](std::size_t at) {
        return CharacterStart(text_, std::min(at, text_.size()));
    };
    anchor_ = fit(anchor);
    caret_ = fit(caret);
}

// Where a move by unit from a place ends.
std::size_t TLongText::Edge(std::size_t from, bool forward, TTextUnit unit) const {
    const std::size_t size = text_.size();
    switch (unit) {
    case TTextUnit::Character: { // a surrogate pair whole, as a reader reads it
        const int at = static_cast<int>(from);
        const TTextSpan span = forward ? UnitAt(text_, at, unit) : UnitBefore(text_, at, unit);
        return static_cast<std::size_t>(forward ? std::max(span.End, at)
                                                : std::min(span.Start, at));
    }
    case TTextUnit::Word: return EntryWordEdge(text_, from, forward);
    case TTextUnit::Line: return forward ? size : 0;
    }
    return from;
}

void TLongText::Move(bool forward, TTextUnit unit, bool extend) {
    // Only a character move collapses a selection; a word or line move starts from the caret
    // regardless.
    if (!extend && anchor_ != caret_ && unit == TTextUnit::Character) {
        anchor_ = caret_ = forward ? End() : Start();
        return;
    }
    const std::size_t to = Edge(caret_, forward, unit);
    caret_ = to;
    if (!extend) anchor_ = to;
}

void TLongText::Apply(std::size_t start, std::size_t end, std::u16string_view inserted,
                      bool typing) {
    // An edit that changes nothing, such as Delete at the end of the text, keeps the redo steps.
    if (start == end && inserted.empty()) return;
    redo_.clear();
    // A typed character right after the ones before it joins their step.
    if (typing && start == end && !undo_.empty() && undo_.back().Typing &&
        undo_.back().At + undo_.back().Inserted.size() == start) {
        // After «1» and «7» typed at 0, «5» arrives at 0 + 2 and joins them; the step keeps the
        // selection from before its first character.
        undo_.back().Inserted += inserted;
    } else {
        // Recorded ahead of the replacement, while the text, anchor and caret are still those Undo
        // must restore.
        undo_.push_back({start, text_.substr(start, end - start), std::u16string(inserted), anchor_,
                         caret_, typing});
    }
    text_.replace(start, end - start, inserted);
    anchor_ = caret_ = start + inserted.size();
}

void TLongText::Replace(std::u16string_view inserted) {
    Apply(Start(), End(), inserted, false);
}

void TLongText::Type(char16_t character) {
    Apply(Start(), End(), std::u16string_view(&character, 1), true);
}

void TLongText::Paste(std::u16string_view clipboard) {
    Replace(PastedText(clipboard));
}

void TLongText::Erase(bool forward, TTextUnit unit) {
    if (anchor_ != caret_) {
        Apply(Start(), End(), {}, false);
        return;
    }
    const std::size_t edge = Edge(caret_, forward, unit);
    Apply(std::min(caret_, edge), std::max(caret_, edge), {}, false);
}

std::u16string TLongText::Cut() {
    // A copy, because Selected is a view into the text that Apply changes.
    std::u16string cut(Selected());
    Apply(Start(), End(), {}, false);
    return cut;
}

bool TLongText::Undo() {
    if (undo_.empty()) return false;
    TStep step = std::move(undo_.back());
    undo_.pop_back();
    text_.replace(step.At, step.Inserted.size(), step.Removed);
    anchor_ = step.AnchorBefore;
    caret_ = step.CaretBefore;
    redo_.push_back(std::move(step));
    return true;
}

bool TLongText::Redo() {
    if (redo_.empty()) return false;
    TStep step = std::move(redo_.back());
    redo_.pop_back();
    text_.replace(step.At, step.Removed.size(), step.Inserted);
    anchor_ = caret_ = step.At + step.Inserted.size();
    step.Typing = false; // what is typed next is a step of its own
    undo_.push_back(std::move(step));
    return true;
}

// Home and End go to the ends of the one line, with Ctrl as without.
void TLongText::Key(TEditKey key, bool shift, bool control) {
    const TTextUnit by = control ? TTextUnit::Word : TTextUnit::Character;
    switch (key) {
    case TEditKey::Left: Move(false, by, shift); break;
    case TEditKey::Right: Move(true, by, shift); break;
    case TEditKey::Home: Move(false, TTextUnit::Line, shift); break;
    case TEditKey::End: Move(true, TTextUnit::Line, shift); break;
    case TEditKey::Backspace: Erase(false, by); break;
    case TEditKey::Delete: Erase(true, by); break;
    case TEditKey::SelectAll: SelectAll(); break;
    case TEditKey::Undo: Undo(); break;
    case TEditKey::Redo: Redo(); break;
    }
}

TLongText::TPart TLongText::Part() const {
    if (!IsLong(text_.size())) return {0, text_, anchor_, caret_}; // a control lays this out
    const std::size_t from =
        CharacterStart(text_, caret_ > kShownAroundCursor ? caret_ - kShownAroundCursor : 0);
    std::size_t to = std::min(text_.size(), caret_ + kShownAroundCursor);
    if (CharacterStart(text_, to) != to) ++to; // the whole pair it cuts
    const auto local = [&](std::size_t at) { return std::clamp(at, from, to) - from; };
    return {from, std::u16string_view(text_).substr(from, to - from), local(anchor_),
            local(caret_)};
}

void TLongText::SelectInPart(std::size_t from, std::size_t anchor, std::size_t caret) {
    const TPart part = Part();
    // With all 50000 units selected and the caret last, the part starts at 49744 with its anchor
    // at 0; mapping that back would move the real anchor from 0 to 49744.
    if (from == part.From && anchor == part.Anchor && caret == part.Caret) return;
    Select(from + anchor, from + caret);
}

} // namespace talvane
