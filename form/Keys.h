// The keys the window answers, as a front end reports them to TForm1.
#pragma once

namespace talvane {

// Shift+Tab is BackTab; CtrlC, CtrlS and CtrlP are Ctrl with C, S or P,
// the keys of the card's actions (Actions.h).
enum class TKey { Tab, BackTab, Enter, Space, Escape, CtrlC, CtrlS, CtrlP };

// Whether a key's press is the key held down, repeating (auto-repeat): a
// held key is one press.
enum class TRepeat { No, Yes };

// Whether the focused component has text selected (an entry's selection):
// there Ctrl+C is its own copy.
enum class TSelected { No, Yes };

} // namespace talvane
