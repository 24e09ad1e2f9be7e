// The application's window with the main window it owns and a box over
// that, in process: they minimize, restore and activate as one.
#include "win32/WinApplication.h"

#include "tests/support/RecordingDesktop.h"
#include "tests/win32/TestDesktop.h"
#include "win32/WinForm.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using talvane::TRecordingDesktop;
using talvane::win32::TPictures;
using talvane::win32::TWinApplication;
using talvane::win32::TWinForm;

// Every message posted meanwhile handled: the program's own loop, run dry.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

class WinApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        if (!talvane::win32::test::WindowsCanBeMade())
            GTEST_SKIP() << "no window can be made here: no display driver";
        HINSTANCE instance = GetModuleHandleW(nullptr);
        pictures_ = std::make_unique<TPictures>(instance);
        application_ = std::make_unique<TWinApplication>(instance);
        form_ = std::make_unique<TWinForm>(instance, *pictures_, desktop_, App());
        application_->SetMainWindow(Main());
        application_->Show(SW_SHOWNORMAL);
        form_->Show(SW_SHOWNORMAL);
        Pump();
    }
    void TearDown() override {
        if (box_) DestroyWindow(box_);
    }

    HWND App() const { return application_->Window(); }
    HWND Main() const { return form_->Window(); }
    // A box over the main window as a message box is: owned by it, which
    // takes no input meanwhile.
    HWND OpenBox() {
        box_ = CreateWindowExW(WS_EX_DLGMODALFRAME, L"#32770", L"Talvane",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 200, 100,
                               Main(), nullptr, GetModuleHandleW(nullptr), nullptr);
        EnableWindow(Main(), FALSE);
        SetActiveWindow(box_);
        Pump();
        return box_;
    }
    void Minimize() {
        SendMessageW(App(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Pump();
    }

    TRecordingDesktop desktop_;
    std::unique_ptr<TPictures> pictures_;
    std::unique_ptr<TWinApplication> application_;
    std::unique_ptr<TWinForm> form_;
    HWND box_ = nullptr;
};

// Whichever is minimized, by its button, the window manager or the system,
// the taskbar entry is, and the others are hidden with it: none is left
// minimized on its own, out of the user's reach.
TEST_F(WinApplicationTest, MinimizingTheWindowOrItsBoxMinimizesTheEntry) {
    HWND box = OpenBox();
    for (HWND minimized : {Main(), box}) {
        SCOPED_TRACE(minimized == box ? "the box" : "the main window");
        ShowWindow(minimized, SW_MINIMIZE);
        Pump();
        EXPECT_TRUE(IsIconic(App()));
        EXPECT_FALSE(IsIconic(minimized));
        EXPECT_FALSE(IsWindowVisible(Main()));
        EXPECT_FALSE(IsWindowVisible(box));
        SendMessageW(App(), WM_SYSCOMMAND, SC_RESTORE, 0);
        Pump();
    }
}

// Restored from the taskbar, the box comes back over the window and has
// the activation; without a box the main window has it.
TEST_F(WinApplicationTest, RestoredTheBoxIsBackAndActive) {
    HWND box = OpenBox();
    Minimize();
    SendMessageW(App(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_EQ(GetActiveWindow(), box);

    DestroyWindow(box);
    box_ = nullptr;
    EnableWindow(Main(), TRUE);
    Minimize();
    SendMessageW(App(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_EQ(GetActiveWindow(), Main());
}

} // namespace
