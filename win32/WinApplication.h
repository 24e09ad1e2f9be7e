// The application's window, which the taskbar and Alt+Tab show for the
// program: titled by the application title, with the program's icon, and
// of no size, so never seen itself. It owns the main window, which then has
// no taskbar entry of its own. Minimizing the main window minimizes this
// one, and the system hides what it owns; restoring or activating it (the
// taskbar, Alt+Tab) gives the main window back, or the box open over it.
// Closing it (the taskbar's menu) closes the main window.
#pragma once

#include "win32/WinWindow.h"

#include <array>
#include <windows.h>

namespace talvane::win32 {

class TWinApplication final : public TWindow {
public:
    // Throws std::runtime_error where the system refuses the window.
    explicit TWinApplication(HINSTANCE instance);
    ~TWinApplication() override;

    // The window it owns and hands the activation to.
    void SetMainWindow(HWND main) { main_ = main; }
    // Shown with the main window, with the show command the program was
    // started with where that is a minimize, else without activation.
    void Show(int command);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnActivate(WPARAM state);
    void OnClose();

    HWND main_ = nullptr;
    std::array<HICON, 2> icons_{};
};

// Whether the show command minimizes: the main window then shows normal,
// and the application window takes the command.
bool Minimizes(int command);

} // namespace talvane::win32
