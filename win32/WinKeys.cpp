#include "win32/WinKeys.h"

namespace talvane::win32 {
namespace {

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

std::optional<TKey> KeyOf(WPARAM virtualKey) {
    if (Held(VK_MENU) || Held(VK_LWIN) || Held(VK_RWIN)) return std::nullopt;
    if (Held(VK_CONTROL)) {
        if (Held(VK_SHIFT)) return std::nullopt;
        switch (virtualKey) {
        case 'C': return TKey::CtrlC;
        case 'S': return TKey::CtrlS;
        case 'P': return TKey::CtrlP;
        default: return std::nullopt;
        }
    }
    if (virtualKey == VK_TAB) return Held(VK_SHIFT) ? TKey::BackTab : TKey::Tab;
    if (Held(VK_SHIFT)) return std::nullopt;
    switch (virtualKey) {
    case VK_RETURN: return TKey::Enter;
    case VK_SPACE: return TKey::Space;
    case VK_ESCAPE: return TKey::Escape;
    default: return std::nullopt;
    }
}

} // namespace talvane::win32
