/*
 * Puts the Windows desktop calls behind the program's own types: text is UTF-8 on the caller's
 * side, except for the executable's path, and clock readings become TLocalTime. The error box
 * builds its title from that path, so it depends on the path lookup and on both text conversions.
 */
#include "win32/WinPlatform.h"

#include "form/ApplicationTexts.h"
#include "win32/WinText.h"

#include <chrono>
#include <shellapi.h>

namespace talvane::win32 {

TLocalTime ToLocalTime(const SYSTEMTIME& time) {
    using namespace std::chrono;
    const year_month_day date{year{time.wYear}, month{time.wMonth}, day{time.wDay}};
    return {date, hours{time.wHour} + minutes{time.wMinute} + seconds{time.wSecond} +
                      milliseconds{time.wMilliseconds}};
}

TLocalTime LocalNow() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return ToLocalTime(time);
}

std::string UserDecimalSeparator() {
    wchar_t separator[8]{}; // the locale allows up to three characters
    // The length counts the closing null: 0 is a failure, 1 an empty separator, and "," gives 2,
    // of which one character is kept.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1) return ".";
    return Narrow(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A full buffer means the path was cut, so the loop tries 260, 520, 1040 characters and so
        // on. A failure returns 0 and ends it with an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2); // cut short: a longer path than MAX_PATH
    }
}

void ShowWarningBox(HWND owner, const std::string& text) {
    MessageBoxW(owner, Widen(text).c_str(), L"Talvane", MB_OK | MB_ICONWARNING);
}

void ShowErrorBox(const std::string& text) {
    static const std::wstring title = Widen(ApplicationTitle(Narrow(ExecutablePath())));
    // No owner: with MB_TASKMODAL that disables every window of the thread.
    MessageBoxW(nullptr, Widen(text).c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void OpenInBrowser(HWND owner, const std::string& address) {
    ShellExecuteW(owner, L"open", Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace talvane::win32
