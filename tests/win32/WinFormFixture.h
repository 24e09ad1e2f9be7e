// The main window in process on the recording desktop, whose clock the test
// may set before it is made, and the user's simplest actions on it, for the
// tests of the Win32 window and its card.
#pragma once

#include "tests/support/RecordingDesktop.h"
#include "tests/win32/TestDesktop.h"
#include "win32/WinForm.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

namespace talvane::win32::test {

// The middle of a component where the table puts it, clear of its edges.
inline POINT CentreOf(TComponentId id) {
    const TRect& b = Component(id).Bounds;
    return {b.Left + b.Width / 2, b.Top + b.Height / 2};
}

// The mouse message's point over a component.
inline LPARAM At(TComponentId id) {
    const POINT centre = CentreOf(id);
    return MAKELPARAM(centre.x, centre.y);
}

// The tests of one program run beside those of others, which activate
// windows of their own: where a test needs the keyboard focus and the
// foreground to stay its own, its thread moves to a desktop of its own
// first. Where the thread has windows already (the whole program in one
// run) it stays, and alone it keeps the focus anyway.
// A desktop wine cannot make windows on (its desktop process did not
// start) is left for the one the thread had.
inline void OnADesktopOfItsOwn() {
    const std::wstring name = L"talvane-test-" + std::to_wstring(GetCurrentProcessId());
    HDESK original = GetThreadDesktop(GetCurrentThreadId());
    HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop) return;
    if (SetThreadDesktop(desktop) && WindowsCanBeMade()) return;
    SetThreadDesktop(original);
    CloseDesktop(desktop);
}

class WinFormTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        pictures_ = std::make_unique<TPictures>(GetModuleHandleW(nullptr));
    }
    static void TearDownTestSuite() { pictures_.reset(); }

    TWinForm& Win() const { return *window_; }
    HWND Window() const { return Win().Window(); }
    HWND Control(TComponentId id) const { return Win().Control(id); }
    TForm1& Form() { return Win().Form(); }

    void Send(UINT message, WPARAM wParam, LPARAM lParam) {
        SendMessageW(Window(), message, wParam, lParam);
    }
    void Click(TComponentId id) {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, At(id));
        Send(WM_LBUTTONUP, 0, At(id));
    }
    // The user's pick of an item, as the list reports it to its window.
    void Pick(TComponentId list, int index) {
        SendMessageW(Control(list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        const int id = kFirstControlId + static_cast<int>(list);
        Send(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(list)));
        Pump();
    }
    // The list's item of that text, picked.
    void PickItem(TComponentId list, const std::string& item) {
        const std::vector<std::string>& items = Form().List(list).Items;
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item;
        Pick(list, static_cast<int>(found - items.begin()));
    }
    void Type(TComponentId entry, const wchar_t* text) { SetWindowTextW(Control(entry), text); }
    // Born 1990-05-20, 175 cm, 70 kg, with the lists' defaults 男, 乐观 and
    // 不吸烟: calculated by a click on 计算.
    void CalculateTheExample() {
        PickItem(TComponentId::cmbYear, "1990");
        PickItem(TComponentId::cmbMonth, "05");
        PickItem(TComponentId::cmbDay, "20");
        ASSERT_EQ(Form().List(TComponentId::cmbSex).Text(), "男");
        ASSERT_EQ(Form().List(TComponentId::cmbMind).Text(), "乐观");
        ASSERT_EQ(Form().List(TComponentId::cmbSmoke).Text(), "不吸烟");
        Type(TComponentId::txtHeight, L"175");
        Type(TComponentId::txtWeight, L"70");
        Click(TComponentId::imgBtnCalc);
        ASSERT_NE(Form().Card(), nullptr);
    }
    std::wstring Caption(TComponentId label) const { return Win().Canvas().CaptionOf(label); }
    RECT RectOf(TComponentId id) const { return Win().Canvas().RectOf(id); }
    // What the window posted itself, handled.
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }

    void SetUp() override {
        if (!WindowsCanBeMade()) GTEST_SKIP() << "no window can be made here: no display driver";
        window_ = std::make_unique<TWinForm>(GetModuleHandleW(nullptr), *pictures_, desktop_);
    }

    inline static std::unique_ptr<TPictures> pictures_;
    TCallLog log_; // the desktop's calls
    TRecordingDesktop desktop_{log_};
    std::unique_ptr<TWinForm> window_;
};

} // namespace talvane::win32::test
