#include "win32/WinApplication.h"

#include "win32/WinDesktop.h"
#include "win32/WinPictures.h"
#include "win32/WinText.h"

namespace talvane::win32 {
namespace {

constexpr TWindowClass kApplicationClass{L"Talvane.Application", "the application window"};
// Posted to itself once activated: hand the activation on.
constexpr UINT kHandOn = WM_APP + 1;

// The one application window of the process, for its hook.
TWinApplication* current = nullptr;

} // namespace

bool Minimizes(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

TWinApplication::TWinApplication(HINSTANCE instance) {
    Create(instance, kApplicationClass, ApplicationTitle().c_str(),
           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, {0, 0});
    Centre();
    // The taskbar's and Alt+Tab's sizes, at the system's density.
    const int sizes[] = {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON)};
    const WPARAM kinds[] = {ICON_BIG, ICON_SMALL};
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = LoadIconOfSize(instance, sizes[i]);
        if (icons_[i])
            SendMessageW(Window(), WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icons_[i]));
    }
    current = this;
    minimizing_ =
        SetWindowsHookExW(WH_CBT, &TWinApplication::MinimizingHook, nullptr, GetCurrentThreadId());
}

TWinApplication::~TWinApplication() {
    if (minimizing_) UnhookWindowsHookEx(minimizing_);
    current = nullptr;
    Destroy();
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void TWinApplication::Show(int command) {
    ShowWindow(Window(), Minimizes(command) ? command : SW_SHOWNA);
}

// In the middle of the screen, where the minimize and restore animations
// start and end, behind the main window; a pixel in size, so that under X
// the window manager gives it the keyboard focus, which wine refuses a
// window of no size.
void TWinApplication::Centre() {
    SetWindowPos(Window(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 2, 1, 1, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The main window or a window it owns, as a box is, whatever minimizes
// it (its button, the window manager, the system) minimizes the taskbar
// entry instead: none is ever minimized on its own, out of the user's reach.
LRESULT CALLBACK TWinApplication::MinimizingHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_MINMAX && current && Minimizes(LOWORD(lParam)) &&
        current->OneOfOurs(reinterpret_cast<HWND>(wParam))) {
        PostMessageW(current->Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return TRUE; // not minimized itself
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool TWinApplication::OneOfOurs(HWND window) const {
    if (!main_ || window == Window()) return false;
    for (HWND w = window; w; w = GetWindow(w, GW_OWNER))
        if (w == main_) return true;
    return false;
}

// The system hides the main window with the minimized entry it belongs
// to, not the boxes the main window owns: those go too, to come back with it.
void TWinApplication::HideBoxes() {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& self = *reinterpret_cast<TWinApplication*>(lParam);
            if (window != self.main_ && IsWindowVisible(window) && self.OneOfOurs(window)) {
                ShowWindow(window, SW_HIDE);
                self.hiddenBoxes_.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

void TWinApplication::ShowBoxes() {
    for (HWND box : hiddenBoxes_)
        if (IsWindow(box)) ShowWindow(box, SW_SHOWNA);
    hiddenBoxes_.clear();
}

// The box over the main window where one is open (the main window takes
// no input meanwhile), else the main window.
void TWinApplication::ActivateFront() {
    if (!main_) return;
    if (IsIconic(main_) || !IsWindowVisible(main_)) ShowWindow(main_, SW_RESTORE);
    ShowBoxes();
    HWND target = GetLastActivePopup(main_);
    if (!IsWindowVisible(target) || !IsWindowEnabled(target)) target = main_;
    SetActiveWindow(target);
    if (!GetForegroundWindow()) SetForegroundWindow(target);
}

LRESULT TWinApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (OnActivate(wParam)) return 0;
        break;
    case kHandOn:
        // Unless another program took the foreground meanwhile (under X the
        // activation may come and go while the window manager restores).
        if (HWND foreground = GetForegroundWindow();
            !foreground || foreground == Window() || OneOfOurs(foreground))
            ActivateFront();
        return 0;
    case WM_SIZE: OnSize(wParam); break;
    case WM_CLOSE: OnClose(); return 0;
    }
    return Default(message, wParam, lParam);
}

// Handed on once this window has the activation (the taskbar, Alt+Tab):
// under X it then keeps the keyboard focus the window manager gave it,
// which no box closing can take away.
bool TWinApplication::OnActivate(WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE || HIWORD(state) != 0 || !main_) return false;
    PostMessageW(Window(), kHandOn, 0, 0);
    return true;
}

void TWinApplication::OnSize(WPARAM kind) {
    if (kind == SIZE_MINIMIZED) {
        HideBoxes();
    } else if (kind == SIZE_RESTORED) {
        ShowBoxes();
        PostMessageW(Window(), kHandOn, 0, 0);
    }
}

// Not while a box is open over the main window: that is answered first.
void TWinApplication::OnClose() {
    if (main_ && IsWindowEnabled(main_)) PostMessageW(main_, WM_CLOSE, 0, 0);
}

} // namespace talvane::win32
