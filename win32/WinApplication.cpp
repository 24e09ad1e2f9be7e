#include "win32/WinApplication.h"

#include "win32/WinDesktop.h"
#include "win32/WinPictures.h"

namespace talvane::win32 {
namespace {

constexpr TWindowClass kApplicationClass{L"Talvane.Application", "the application window"};

} // namespace

bool Minimizes(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

TWinApplication::TWinApplication(HINSTANCE instance) {
    // In the middle of the screen, where the minimize and restore
    // animations start and end.
    Create(instance, kApplicationClass, ApplicationTitle().c_str(),
           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
           {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2});
    // The taskbar's and Alt+Tab's sizes, at the system's density.
    const int sizes[] = {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON)};
    const WPARAM kinds[] = {ICON_BIG, ICON_SMALL};
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = LoadIconOfSize(instance, sizes[i]);
        if (icons_[i])
            SendMessageW(Window(), WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icons_[i]));
    }
}

TWinApplication::~TWinApplication() {
    Destroy();
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void TWinApplication::Show(int command) {
    ShowWindow(Window(), Minimizes(command) ? command : SW_SHOWNA);
}

LRESULT TWinApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (OnActivate(wParam)) return 0;
        break;
    case WM_CLOSE: OnClose(); return 0;
    }
    return Default(message, wParam, lParam);
}

// Handed on at once, while the system is still restoring this window (the
// taskbar), so that the keyboard focus follows to the main window.
bool TWinApplication::OnActivate(WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE || HIWORD(state) != 0 || !main_) return false;
    HWND target = GetLastActivePopup(main_);
    if (!IsWindowEnabled(target)) target = main_;
    SetActiveWindow(target);
    return true;
}

// Not while a box is open over the main window: that is answered first.
void TWinApplication::OnClose() {
    if (main_ && IsWindowEnabled(main_)) PostMessageW(main_, WM_CLOSE, 0, 0);
}

} // namespace talvane::win32
