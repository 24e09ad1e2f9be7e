/*
 * Makes the window that stands for the program and passes activation and closing on to the main
 * window. The constructor registers the class and hands itself to CreateWindowExW; Procedure
 * stores that pointer with the window and, once window_ is set, sends messages to Handle. Handle
 * forwards only after SetMainWindow has been called: before that an activation gets the default
 * treatment and a close does nothing.
 */
#include "win32/WinApplication.h"

#include "win32/WinDesktop.h"
#include "win32/WinPictures.h"

#include <stdexcept>

namespace talvane::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Talvane.Application";

void RegisterApplicationClass(HINSTANCE instance, WNDPROC procedure) {
    // Registered once per process, with the first call's instance and procedure. A failure is
    // remembered too, so later calls throw as well.
    static const ATOM registered = [&] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass);
    }();
    if (!registered)
        throw std::runtime_error("the application window class could not be registered");
}

} // namespace

bool Minimizes(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

TWinApplication::TWinApplication(HINSTANCE instance) {
    RegisterApplicationClass(instance, &TWinApplication::Procedure);
    // In the middle of the screen, where the minimize and restore
    // animations start and end.
    window_ = CreateWindowExW(0, kClassName, ApplicationTitle().c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, this);
    if (!window_) throw std::runtime_error("the application window could not be created");
    // The taskbar's and Alt+Tab's sizes, at the system's density.
    const int sizes[] = {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON)};
    const WPARAM kinds[] = {ICON_BIG, ICON_SMALL};
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // An icon that does not load leaves its slot null, which the destructor skips; the window
        // then goes without that size.
        icons_[i] = LoadIconOfSize(instance, sizes[i]);
        if (icons_[i])
            SendMessageW(window_, WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icons_[i]));
    }
}

TWinApplication::~TWinApplication() {
    // The window goes first, as it uses the icons until then. The system destroys the windows it
    // owns along with it.
    DestroyWindow(window_);
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void TWinApplication::Show(int command) {
    // SW_SHOWMINIMIZED is passed on as it is; SW_SHOWMAXIMIZED, say, becomes SW_SHOWNA.
    ShowWindow(window_, Minimizes(command) ? command : SW_SHOWNA);
}

LRESULT CALLBACK TWinApplication::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TWinApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // While CreateWindowExW is still running, window_ is null although the pointer is already
    // stored. Handle relies on window_, so those early messages go to the default procedure with
    // the handle they came with.
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT TWinApplication::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // Handed on at once, while the system is still restoring this window
        // (the taskbar), so that the keyboard focus follows to the main window.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && main_) {
            // With no box open this gives main_ itself. The high word tested above is nonzero for
            // a minimized window, which keeps the activation to itself.
            HWND target = GetLastActivePopup(main_);
            if (!IsWindowEnabled(target)) target = main_;
            SetActiveWindow(target);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Not while a box is open over the main window: that is answered first.
        if (main_ && IsWindowEnabled(main_)) PostMessageW(main_, WM_CLOSE, 0, 0);
        // Never left to DefWindowProcW, which would destroy this window and not ask the main one.
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace talvane::win32
