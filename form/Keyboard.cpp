// TForm1's keyboard and focus rules, as Windows' dialogs have them: where
// Tab goes, what Space and Enter press, which Ctrl keys go to the card's
// actions, and the explanation a label shows while it has the focus. The
// front ends forward the keys and the focus; what the window does with
// them is decided here.
#include "form/UFrmMain.h"

#include <algorithm>
#include <utility>

namespace talvane {

// Windows' dialog keys: Tab walks the stops; Space presses the focused
// button (down and up, as the mouse would), Enter presses it at once, opens
// the focused link, and in an entry or a list presses the default button.
bool TForm1::KeyDown(TComponentId focused, TKey key, TRepeat repeat, TSelected selected) {
    if (inClick_) return true; // a box is open: the window takes nothing
    // A held key presses once: its repeats are taken where its press was, and do nothing.
    if (repeat == TRepeat::Yes && key == TKey::Space)
        return Component(focused).Role == TRole::PushButton;
    if (repeat == TRepeat::Yes && key == TKey::Enter) return TakesEnter(focused);
    switch (key) {
    case TKey::Tab: return MoveTab(focused, true);
    case TKey::BackTab: return MoveTab(focused, false);
    case TKey::Escape:
        if (!hintShown_) return false;
        ShowHintOf(std::nullopt);
        return true;
    case TKey::Space:
        if (Component(focused).Role != TRole::PushButton) return false;
        if (spaceHeld_ != focused) { // a repeat presses nothing more
            spaceHeld_ = focused;
            MouseDown(focused, TMouseButton::Left);
        }
        return true;
    case TKey::Enter: return Activate(focused);
    case TKey::CtrlC:
        if (selected == TSelected::Yes) return false;
        return ActionKey(key, repeat);
    case TKey::CtrlS:
    case TKey::CtrlP: return ActionKey(key, repeat);
    }
    return false;
}

bool TForm1::TakesEnter(TComponentId focused) const {
    if (!IsTabStop(focused)) return false;
    switch (Component(focused).Role) {
    case TRole::PushButton:
    case TRole::Link:
    case TRole::ComboBox:
    case TRole::EditableText: return true;
    default: return false;
    }
}

bool TForm1::Activate(TComponentId focused) {
    if (!TakesEnter(focused)) return false;
    switch (Component(focused).Role) {
    case TRole::PushButton:
    case TRole::Link:
        if (spaceHeld_) return true;
        Press(focused);
        return true;
    case TRole::ComboBox:
    case TRole::EditableText: Press(kDefaultButton); return true;
    default: return false;
    }
}

bool TForm1::KeyUp(TComponentId focused, TKey key) {
    if (key != TKey::Space || spaceHeld_ != focused) return false;
    spaceHeld_.reset();
    MouseUp(focused, TMouseButton::Left, true);
    return true;
}

void TForm1::Focused(std::optional<TComponentId> component) {
    if (component == focused_) return;
    // A button left while Space holds it is let go without a click.
    if (spaceHeld_) {
        const TComponentId held = *std::exchange(spaceHeld_, std::nullopt);
        MouseUp(held, TMouseButton::Left, false);
    }
    focused_ = component;
    const bool hinted = component && !hints_[static_cast<std::size_t>(*component)].empty();
    ShowHintOf(hinted ? component : std::nullopt);
}

bool TForm1::IsTabStop(TComponentId component) const {
    return Component(component).TabOrder >= 0 && offered_[static_cast<std::size_t>(component)];
}

// The next stop that is one now; round from the last to the first, unless
// the host takes Tab past the ends.
bool TForm1::MoveTab(TComponentId from, bool forward) {
    const std::vector<TComponentId> order = TabOrder();
    const int count = static_cast<int>(order.size());
    const auto found = std::find(order.begin(), order.end(), from);
    int next =
        found != order.end() ? static_cast<int>(found - order.begin()) : (forward ? -1 : count);
    for (int step = 0; step < count; ++step) {
        next += forward ? 1 : -1;
        if (next < 0 || next >= count) {
            if (desktop_.TabLeavesAtEnds()) return false;
            next = forward ? 0 : count - 1;
        }
        const TComponentId stop = order[static_cast<std::size_t>(next)];
        if (IsTabStop(stop)) {
            MoveFocus(stop);
            return true;
        }
    }
    return false;
}

void TForm1::MoveFocus(TComponentId component) {
    view_.Focus(component);
    Focused(component);
}

void TForm1::ShowHintOf(std::optional<TComponentId> label) {
    if (label == hintShown_) return;
    if (hintShown_) view_.ShowHint(*hintShown_, false);
    hintShown_ = label;
    if (label) view_.ShowHint(*label, true);
}

} // namespace talvane
