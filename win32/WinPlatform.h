// The desktop services the Windows view asks for: the warning and error
// boxes, the browser, the clock, the user's decimal separator and the
// executable's path. What to show, and when, is decided by the form.
#pragma once

#include "engine/DateValue.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

TLocalTime ToLocalTime(const SYSTEMTIME& time);
TLocalTime LocalNow();

// The user's decimal separator in UTF-8; "." when the locale gives none.
std::string UserDecimalSeparator();

std::wstring ExecutablePath();

// Modal to owner, titled "Talvane", warning icon, one OK button.
void ShowWarningBox(HWND owner, const std::string& text);

// Titled with the application title, error icon, one OK button; every
// window of the thread disabled while it is open.
void ShowErrorBox(const std::string& text);

// Hands the address to the desktop's browser; a failure stays silent.
void OpenInBrowser(HWND owner, const std::string& address);

} // namespace talvane::win32
