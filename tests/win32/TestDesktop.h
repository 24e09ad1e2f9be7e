// What the Win32 tests ask of the system they run on: whether it can make
// windows at all, and the clipboard's text.
#pragma once

#include <algorithm>
#include <string>
#include <windows.h>

namespace talvane::win32::test {

// Without a display driver wine makes no window at all: the tests' prefix
// has HKCU\Software\Wine\Drivers "Graphics"="null" for them.
inline bool WindowsCanBeMade() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

// Another program (one that just set it, and is ending) may hold the
// clipboard for a moment: tries for two seconds.
inline bool OpenTheClipboard() {
    for (int tries = 0; tries < 400; ++tries) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(5);
    }
    return false;
}

inline bool SetClipboardText(const std::wstring& text) {
    if (!OpenTheClipboard()) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (auto* chars = block ? static_cast<wchar_t*>(GlobalLock(block)) : nullptr) {
        std::copy(text.begin(), text.end(), chars);
        chars[text.size()] = L'\0';
        GlobalUnlock(block);
        if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
    return true;
}

} // namespace talvane::win32::test
