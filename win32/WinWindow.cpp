#include "win32/WinWindow.h"

#include <stdexcept>
#include <string>

namespace talvane::win32 {
namespace {

// Each window asks: the first registers the class, the others find it there.
void RegisterWindowClass(HINSTANCE instance, const TWindowClass& windowClass, WNDPROC procedure) {
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof registered;
    registered.style = windowClass.Style;
    registered.lpfnWndProc = procedure;
    registered.hInstance = instance;
    if (windowClass.Cursor) registered.hCursor = LoadCursorW(nullptr, windowClass.Cursor);
    registered.lpszClassName = windowClass.Name;
    if (!RegisterClassExW(&registered) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error(std::string(windowClass.What) + " class could not be registered");
}

} // namespace

DWORD FrameStyleOf(const TFormSpec& form) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (form.Sizeable) style |= WS_THICKFRAME;
    if (form.MinimizeButton) style |= WS_MINIMIZEBOX;
    if (form.MaximizeButton) style |= WS_MAXIMIZEBOX;
    return style;
}

TWindow::~TWindow() {
    if (!window_) return;
    // The derived object is gone already: nothing more may reach it.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void TWindow::Create(HINSTANCE instance, const TWindowClass& windowClass, const wchar_t* title,
                     DWORD style, POINT at, HWND owner) {
    RegisterWindowClass(instance, windowClass, &TWindow::Procedure);
    if (CreateWindowExW(0, windowClass.Name, title, style, at.x, at.y, 0, 0, owner, nullptr,
                        instance, this))
        return;
    window_ = nullptr; // refused after WM_NCCREATE named it
    throw std::runtime_error(std::string(windowClass.What) + " could not be created");
}

void TWindow::Destroy() {
    if (window_) DestroyWindow(window_);
}

LRESULT TWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Null for what comes before WM_NCCREATE (WM_GETMINMAXINFO) and after the object.
    auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) { // the window's last message
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
    }
    return result;
}

} // namespace talvane::win32
