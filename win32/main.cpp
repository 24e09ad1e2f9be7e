// Start-up of the Windows build: the sign that Talvane runs, the pictures
// from the resources, the desktop's services, the application's window and
// the main window it owns, then the message loop: the windows' own keys
// first (the main window's and the card window's), then the dialog keys.
// The form catches what its handlers throw; only a failure to start is shown from here, and then
// the exit code is 1. No argument is read.
#include "form/ApplicationTexts.h"
#include "form/Components.h"
#include "form/Settings.h"
#include "win32/WinApplication.h"
#include "win32/WinDesktop.h"
#include "win32/WinForm.h"
#include "win32/WinPictures.h"
#include "win32/WinText.h"

#include <exception>
#include <windows.h>

namespace {

int RunMessageLoop(talvane::win32::TWinForm& form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TranslateKey(message)) continue;
        if (form.DialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Held until the process ends: the sign, to the installer, that Talvane
    // runs. Several copies may run at once, each holding it; without it the
    // program runs all the same.
    [[maybe_unused]] HANDLE running =
        CreateMutexW(nullptr, FALSE, talvane::win32::Widen(talvane::kRunningMutex).c_str());
    try {
        talvane::win32::TPictures pictures(instance);
        talvane::win32::TWinDesktop desktop;
        talvane::win32::TWinApplication application(instance);
        talvane::win32::TWinForm window(instance, pictures, desktop, application.Window());
        application.SetMainWindow(window.Window());
        desktop.SetOwner(window.Window());
        desktop.SetCardWindowHost(&window);
        if (talvane::win32::Minimizes(show)) {
            window.Show(SW_SHOWNORMAL);
            application.Show(show);
        } else {
            application.Show(show);
            window.Show(show);
        }
        return RunMessageLoop(window);
    } catch (const std::exception& error) { // the window could not be made
        talvane::win32::ShowStartupError(talvane::ErrorBoxText(error.what()));
        return 1;
    }
}
