// The keys the windows report to the form (form/Keys.h), read from a key
// message and the keyboard's state: Tab and Shift+Tab, Enter, Space and
// Escape plain, and Ctrl with C, S or P (the card's actions). Anything
// else, Alt or the Windows key held included, is none of the form's.
#pragma once

#include "form/Keys.h"

#include <optional>
#include <windows.h>

namespace talvane::win32 {

std::optional<TKey> KeyOf(WPARAM virtualKey);

// A held key's repeats have the previous key state (bit 30) set.
inline TRepeat RepeatOf(const MSG& message) {
    return (message.lParam & (1 << 30)) ? TRepeat::Yes : TRepeat::No;
}

} // namespace talvane::win32
