// The base of the program's own windows. The object that creates a window
// is stored with it as the system first names it (WM_NCCREATE), answers
// each of its messages in one HandleMessage and leaves the rest to
// Default, the system's. The window goes no later than its object: what
// arrives once the object is gone is the system's alone.
#pragma once

#include "form/Components.h"

#include <windows.h>

namespace talvane::win32 {

// The frame a window of the form's table asks for: a single border, the
// caption with the system menu and close button, and the other buttons it
// names; its children clipped from its paint.
DWORD FrameStyleOf(const TFormSpec& form);

// A class of the program's windows, registered when its first window is
// created.
struct TWindowClass {
    const wchar_t* Name;
    const char* What;                // the window in an error's text: "the window"
    UINT Style = 0;                  // CS_…
    const wchar_t* Cursor = nullptr; // a system cursor (IDC_…); none where null
};

class TWindow {
public:
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Null before Create and once the window is destroyed.
    HWND Window() const { return window_; }

protected:
    TWindow() = default;
    virtual ~TWindow();

    // Creates the window of the class, of no size yet, with this object
    // behind it. Throws std::runtime_error, naming what the system refused.
    void Create(HINSTANCE instance, const TWindowClass& windowClass, const wchar_t* title,
                DWORD style, POINT at, HWND owner = nullptr);
    // Destroys the window while its messages are still this object's.
    void Destroy();

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
};

} // namespace talvane::win32
