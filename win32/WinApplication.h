// The application's window, which the taskbar and Alt+Tab show for the
// program: titled by the application title, with the program's icon, and
// a pixel in size behind the main window, so never seen itself. It owns the
// main window, which then has no taskbar entry of its own. The main window
// and the boxes over it minimize, restore and activate as one, with it:
// minimizing any of them minimizes this one and hides them all; restoring
// or activating it (the taskbar, Alt+Tab) shows them again
// and gives the activation to the box open over the main window, or the
// main window. Closing it (the taskbar's menu) closes the main window.
#pragma once

#include "win32/WinWindow.h"

#include <array>
#include <vector>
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
    static LRESULT CALLBACK MinimizingHook(int code, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnActivate(WPARAM state);
    void OnSize(WPARAM kind);
    void OnClose();
    bool OneOfOurs(HWND window) const;
    void HideBoxes();
    void ShowBoxes();
    void ActivateFront();
    void Centre();

    HWND main_ = nullptr;
    std::array<HICON, 2> icons_{};
    HHOOK minimizing_ = nullptr;
    std::vector<HWND> hiddenBoxes_; // hidden with the taskbar entry, to show with it
};

// Whether the show command minimizes: the main window then shows normal,
// and the application window takes the command.
bool Minimizes(int command);

} // namespace talvane::win32
