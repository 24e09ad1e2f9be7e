// The desktop's services on Windows: the warning and error boxes as
// message boxes owned by the window, the browser through the shell, the
// local time and the user's decimal separator; and the card's actions
// (WinCardActions.cpp): the clipboard, the save dialog with a PNG, and the
// card window, which the main window opens. The card is not printed yet:
// that action ends as one the platform lacks.
#pragma once

#include "form/Desktop.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

// What opens and closes the card window: the main window, which owns it.
class TCardWindowHost {
public:
    virtual void OpenCardWindow(const TCard& card) = 0;
    virtual void CloseCardWindow() = 0;

protected:
    ~TCardWindowHost() = default;
};

class TWinDesktop final : public TDesktop {
public:
    // The window that owns the boxes and the browser's start; none before it exists.
    void SetOwner(HWND window) { owner_ = window; }
    void SetCardWindowHost(TCardWindowHost* host) { cardWindows_ = host; }

    void ShowWarning(const std::string& text, TClosed closed) override;
    void ShowError(const std::string& text, TClosed closed) override;
    void OpenAddress(const std::string& address) override;
    TLocalTime Now() const override;
    std::string DecimalSeparator() const override;

    void CopyCard(const std::string& text, const TCard& card, TEnded ended) override;
    void SaveCard(const TCard& card, const std::string& fileName, TEnded ended) override;
    void OpenCardWindow(const TCard& card) override;
    void CloseCardWindow() override;

private:
    HWND owner_ = nullptr;
    TCardWindowHost* cardWindows_ = nullptr;
};

TLocalTime ToLocalTime(const SYSTEMTIME& time);

std::wstring ExecutablePath();
// The executable's name as the title of the application: the taskbar's
// entry and the error box.
const std::wstring& ApplicationTitle();

// The application's error box for a failure before the window exists.
void ShowStartupError(const std::string& text);

} // namespace talvane::win32
