// The desktop's boxes on Win32, in process: a held key is one press, so
// the repeats of the Enter that opened a box do not close it.
#include "win32/WinDesktop.h"

#include "tests/win32/TestDesktop.h"

#include <gtest/gtest.h>

namespace {

using talvane::win32::TWinDesktop;

// What the timer sees of the box, inside the box's own loop.
struct TBoxSeen {
    bool OpenAfterRepeats = false;
    int Ticks = 0;
};
TBoxSeen seen;

HWND OpenBox() {
    return FindWindowW(L"#32770", L"Talvane");
}

void PostKey(HWND to, UINT message, bool repeat) {
    const LPARAM state = 1 | (repeat ? 1 << 30 : 0) | (message == WM_KEYUP ? 3u << 30 : 0);
    PostMessageW(to, message, VK_RETURN, state);
}

// First the held key's repeats, then, once they are through, a press of its own.
void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = OpenBox();
    if (!box) return;
    HWND ok = GetDlgItem(box, IDOK);
    switch (seen.Ticks++) {
    case 0:
        for (int i = 0; i < 5; ++i)
            PostKey(ok, WM_KEYDOWN, true);
        break;
    case 1:
        seen.OpenAfterRepeats = IsWindow(box) != FALSE;
        PostKey(ok, WM_KEYDOWN, false);
        PostKey(ok, WM_KEYUP, false);
        break;
    default: KillTimer(nullptr, timer);
    }
}

TEST(WinDesktop, AHeldEnterDoesNotCloseTheBox) {
    if (!talvane::win32::test::WindowsCanBeMade())
        GTEST_SKIP() << "no window can be made here: no display driver";
    TWinDesktop desktop;
    seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, Tick);
    bool closed = false;
    desktop.ShowWarning("无效的数值", [&closed] { closed = true; });
    KillTimer(nullptr, timer);
    EXPECT_TRUE(seen.OpenAfterRepeats);
    EXPECT_GE(seen.Ticks, 2);
    EXPECT_TRUE(closed);
}

} // namespace
