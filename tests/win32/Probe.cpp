// probe.exe: what the end-to-end check asks of wine from inside it.
//   probe.exe box TITLE       the open message box titled TITLE: its text,
//                             its button's text and its owner's class, one
//                             per line (exit 1 when there is none)
//   probe.exe paste COUNT     puts «175» amid COUNT spaces on the clipboard,
//                             as a paste from a spreadsheet might bring
//   probe.exe uninstall NAME  runs the quiet uninstall command of the Apps
//                             entry NAME as Windows does, waits for it, and
//                             ends with its exit code (9 without the entry)
#include "tests/win32/TestDesktop.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

void Print(const wchar_t* label, const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::printf("%ls%s\n", label, utf8.c_str());
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

int Box(const wchar_t* title) {
    HWND box = FindWindowW(L"#32770", title);
    if (!box) return 1;
    Print(L"text: ", TextOf(GetDlgItem(box, 0xFFFF)));
    Print(L"button: ", TextOf(GetDlgItem(box, IDOK)));
    wchar_t owner[64] = L"";
    if (HWND ownerWindow = GetWindow(box, GW_OWNER)) GetClassNameW(ownerWindow, owner, 64);
    Print(L"owner: ", owner);
    return 0;
}

int Paste(std::size_t count) {
    std::wstring text(count, L' ');
    text.replace(count / 2, 3, L"175");
    return talvane::win32::test::SetClipboardText(text) ? 0 : 1;
}

int Uninstall(const std::wstring& name) {
    const std::wstring key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + name;
    wchar_t command[1024] = L"";
    DWORD size = sizeof command;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"QuietUninstallString", RRF_RT_REG_SZ,
                     nullptr, command, &size) != ERROR_SUCCESS)
        return 9;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 9;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 9;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"box") return Box(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"paste")
        return Paste(static_cast<std::size_t>(std::wcstoul(argv[2], nullptr, 10)));
    if (argc == 3 && std::wstring(argv[1]) == L"uninstall") return Uninstall(argv[2]);
    std::fprintf(stderr, "usage: probe.exe box TITLE | paste COUNT | uninstall NAME\n");
    return 2;
}
