// Start-up of the Windows build: the pictures from the resources, the
// desktop's services, the one window, then the message loop: the window's own keys first, then the
// dialog keys.
// The form catches what its handlers throw; only a failure to start is shown from here, and then
// the exit code is 1. No argument is read.
#include "form/ApplicationTexts.h"
#include "win32/WinDesktop.h"
#include "win32/WinForm.h"
#include "win32/WinPictures.h"

#include <exception>
#include <windows.h>

namespace {

int RunMessageLoop(talvane::win32::TWinForm& form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TranslateKey(message)) continue;
        if (IsDialogMessageW(form.Window(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    try {
        talvane::win32::TPictures pictures(instance);
        talvane::win32::TWinDesktop desktop;
        talvane::win32::TWinForm window(instance, pictures, desktop);
        desktop.SetOwner(window.Window());
        window.Show(show);
        return RunMessageLoop(window);
    } catch (const std::exception& error) { // the window could not be made
        talvane::win32::ShowStartupError(talvane::ErrorBoxText(error.what()));
        return 1;
    }
}
