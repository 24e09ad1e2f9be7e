#include "win32/WinDesktop.h"

#include "form/ApplicationTexts.h"
#include "form/Boxes.h"
#include "form/Components.h"
#include "win32/WinLibraries.h"
#include "win32/WinText.h"

#include <chrono>
#include <shellapi.h>

namespace talvane::win32 {
namespace {

// A held key is one press: the repeats of the key that opened a box (Enter
// held in a rejected entry) do not press its button. The box's own loop
// hands each message here first; a repeat has the previous key state (bit 30).
LRESULT CALLBACK IgnoreRepeats(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message &&
        (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
        (message->lParam & (1 << 30)))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Owned by the window, which stays disabled until the box is closed, and
// kept above it whatever the user activates; every other window of the
// program is disabled too where there is no owner yet.
void ShowBox(HWND owner, const std::string& text, const std::wstring& title, UINT icon) {
    HHOOK repeats = SetWindowsHookExW(WH_MSGFILTER, IgnoreRepeats, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, Widen(text).c_str(), title.c_str(),
                MB_OK | icon | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    if (repeats) UnhookWindowsHookEx(repeats);
}

} // namespace

TLocalTime ToLocalTime(const SYSTEMTIME& time) {
    using namespace std::chrono;
    const year_month_day date{year{time.wYear}, month{time.wMonth}, day{time.wDay}};
    return {date, hours{time.wHour} + minutes{time.wMinute} + seconds{time.wSecond} +
                      milliseconds{time.wMilliseconds}};
}

const std::wstring& ApplicationTitle() {
    static const std::wstring title = Widen(talvane::ApplicationTitle(Narrow(ExecutablePath())));
    return title;
}

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2); // cut short: a longer path than MAX_PATH
    }
}

void TWinDesktop::ShowWarning(const std::string& text, TClosed closed) {
    ShowBox(owner_, text, Widen(kWarningBoxTitle), MB_ICONWARNING);
    closed();
}

void TWinDesktop::ShowError(const std::string& text, TClosed closed) {
    ShowBox(owner_, text, ApplicationTitle(), MB_ICONERROR);
    closed();
}

void ShowStartupError(const std::string& text) {
    ShowBox(nullptr, text, ApplicationTitle(), MB_ICONERROR);
}

// No verb: the shell's default action for the address, which opens it in
// the default browser. The result is not looked at. The shell loads with
// the first link.
void TWinDesktop::OpenAddress(const std::string& address) {
    using TExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static const auto execute = SystemFunction<TExecute>(L"shell32.dll", "ShellExecuteW");
    if (execute) execute(owner_, nullptr, Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

TLocalTime TWinDesktop::Now() const {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return ToLocalTime(time);
}

std::string TWinDesktop::DecimalSeparator() const {
    wchar_t separator[8]{}; // the locale allows up to three characters
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1) return ".";
    return Narrow(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

} // namespace talvane::win32
