// The desktop's services on Windows: the warning and error boxes as
// message boxes owned by the window, the browser through the shell, the
// local time and the user's decimal separator.
#pragma once

#include "form/Desktop.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

class TWinDesktop final : public TDesktop {
public:
    // The window that owns the boxes and the browser's start; none before it exists.
    void SetOwner(HWND window) { owner_ = window; }

    void ShowWarning(const std::string& text, TClosed closed) override;
    void ShowError(const std::string& text, TClosed closed) override;
    void OpenAddress(const std::string& address) override;
    TLocalTime Now() const override;
    std::string DecimalSeparator() const override;

private:
    HWND owner_ = nullptr;
};

TLocalTime ToLocalTime(const SYSTEMTIME& time);

std::wstring ExecutablePath();
// The executable's name as the title of the application: the taskbar's
// entry and the error box.
const std::wstring& ApplicationTitle();

// The application's error box for a failure before the window exists.
void ShowStartupError(const std::string& text);

} // namespace talvane::win32
