// probe.exe: what the end-to-end check asks of wine from inside it.
//   probe.exe box TITLE       the open message box titled TITLE: its text,
//                             each button's text and its owner's class, one
//                             per line (exit 1 when there is none)
//   probe.exe page TITLE      the open window whose title begins with TITLE
//                             (an installer's page): each visible button's
//                             text and each other text shown, one per line
//                             (exit 1 when there is none)
//   probe.exe edits CLASS     the text of each entry (EDIT) of the window of
//                             class CLASS, one per line (exit 1 when there is
//                             no such window)
//   probe.exe active          the active window's class and title, and the
//                             class of the window with the keyboard focus
//                             and of its top-level window, as "active: …"
//                             and "focus: …" lines
//   probe.exe version FILE    the version record of the program FILE: its
//                             language and code page, then each string of
//                             it Explorer shows, as "Name: value" lines
//   probe.exe paste COUNT     puts «175» amid COUNT spaces on the clipboard,
//                             as a paste from a spreadsheet might bring
//   probe.exe uninstall NAME [VALUE]
//                             runs the quiet uninstall command of the Apps
//                             entry NAME (or its VALUE, UninstallString for
//                             the one Apps runs) as Windows does, waits for
//                             it, and ends with its exit code (9 without it)
//   probe.exe run COMMAND     runs the command line COMMAND as it stands,
//                             waits for it and ends with its exit code
//   probe.exe open FILE       opens FILE as a double click in its folder
//                             does, with that folder as the current one
//   probe.exe client          the client area's width and height at 96 dpi,
//                             as the table has them
//   probe.exe table           each component's name, place (left top width
//                             height, at 96 dpi), its font's colour (RRGGBB)
//                             and its description (a result's heading), one
//                             per line, as the table has them
//   probe.exe window CLASS TITLE
//                             shows a window of class CLASS titled TITLE
//                             until it is closed, as another program might
//   probe.exe clipboard DIR   what the clipboard holds, as another program
//                             reads it: "text: " and each line of its
//                             Unicode text, "dib: WIDTHxHEIGHTxBITS" of its
//                             bitmap, and its PNG written to DIR\clipboard.png
//                             ("png: SIZE"); exit 1 without a text
//   probe.exe hold-clipboard  opens the clipboard and holds it, as a busy
//                             program might, saying "holding", until
//   probe.exe release         tells the one holding it to let it go
//   probe.exe menu            where a context menu is open: "menu: LEFT TOP
//                             WIDTH HEIGHT" on the screen (exit 1 without one)
//   probe.exe dialog          the open save dialog's title (exit 1 without one)
//   probe.exe buttons CLASS   the push buttons of the window of class CLASS:
//                             each "CAPTION X Y", its centre on the screen
//   probe.exe pictures        the user's Pictures folder
#include "form/Components.h"
#include "tests/support/TableFacts.h"
#include "tests/win32/TestDesktop.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <shellapi.h>
#include <shlobj.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

void Print(const wchar_t* label, const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::printf("%ls%s\n", label, utf8.c_str());
}

// Asked of the window itself: GetWindowText reads no control of another process.
std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                      L'\0');
    const auto length = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// The window's visible buttons and other texts, in z-order, nested ones too.
void PrintTexts(HWND window) {
    EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            const std::wstring text = TextOf(child);
            if (!IsWindowVisible(child) || text.empty()) return TRUE;
            const bool button = ClassOf(child) == L"Button" &&
                                (GetWindowLongW(child, GWL_STYLE) & 0x0F) <= BS_DEFPUSHBUTTON;
            Print(button ? L"button: " : L"text: ", text);
            return TRUE;
        },
        0);
}

int Box(const wchar_t* title) {
    HWND box = FindWindowW(L"#32770", title);
    if (!box) return 1;
    PrintTexts(box);
    wchar_t owner[64] = L"";
    if (HWND ownerWindow = GetWindow(box, GW_OWNER)) GetClassNameW(ownerWindow, owner, 64);
    Print(L"owner: ", owner);
    return 0;
}

// The first visible top-level window whose title begins with TITLE (an
// installer's caption may end in a space).
HWND WindowTitled(const wchar_t* title) {
    struct TSearch {
        std::wstring Title;
        HWND Found = nullptr;
    } search{title};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& search = *reinterpret_cast<TSearch*>(lParam);
            if (!IsWindowVisible(window) || TextOf(window).rfind(search.Title, 0) != 0) return TRUE;
            search.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

int Page(const wchar_t* title) {
    HWND page = WindowTitled(title);
    if (!page) return 1;
    PrintTexts(page);
    return 0;
}

int Edits(const wchar_t* className) {
    HWND window = FindWindowW(className, nullptr);
    if (!window) return 1;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            if (ClassOf(child) == L"Edit") Print(L"edit: ", TextOf(child));
            return TRUE;
        },
        0);
    return 0;
}

int Active() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(0, &info) || !info.hwndActive) return 1;
    Print(L"active: ", ClassOf(info.hwndActive) + L" " + TextOf(info.hwndActive));
    if (info.hwndFocus)
        Print(L"focus: ",
              ClassOf(info.hwndFocus) + L" " + ClassOf(GetAncestor(info.hwndFocus, GA_ROOT)));
    return 0;
}

int Version(const wchar_t* file) {
    DWORD handle = 0;
    std::string record(GetFileVersionInfoSizeW(file, &handle), '\0');
    if (record.empty() ||
        !GetFileVersionInfoW(file, 0, static_cast<DWORD>(record.size()), record.data()))
        return 1;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < 4)
        return 1;
    const auto* translation = static_cast<const WORD*>(value);
    wchar_t block[16];
    std::swprintf(block, 16, L"%04x%04x", translation[0], translation[1]);
    Print(L"Translation: ", block);
    for (const wchar_t* name :
         {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
          L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        const bool found = VerQueryValueW(record.data(), query.c_str(), &value, &length) && length;
        Print((std::wstring(name) + L": ").c_str(),
              found ? static_cast<const wchar_t*>(value) : L"(none)");
    }
    return 0;
}

int Paste(std::size_t count) {
    std::wstring text(count, L' ');
    text.replace(count / 2, 3, L"175");
    return talvane::win32::test::SetClipboardText(text) ? 0 : 1;
}

int Run(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 9;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 9;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int Uninstall(const std::wstring& name, const wchar_t* value) {
    const std::wstring key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + name;
    wchar_t command[1024] = L"";
    DWORD size = sizeof command;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr, command,
                     &size) != ERROR_SUCCESS)
        return 9;
    return Run(command);
}

int Open(const std::wstring& file) {
    const std::wstring folder = file.substr(0, file.find_last_of(L'\\'));
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL));
    return result > 32 ? 0 : 1;
}

int Window(const wchar_t* className, const wchar_t* title) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    if (!RegisterClassW(&windowClass)) return 1;
    if (!CreateWindowW(className, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                       nullptr, nullptr, windowClass.hInstance, nullptr))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

std::vector<unsigned char> ClipboardBytes(UINT format) {
    std::vector<unsigned char> bytes;
    HANDLE data = GetClipboardData(format);
    const void* locked = data ? GlobalLock(data) : nullptr;
    if (!locked) return bytes;
    const auto* begin = static_cast<const unsigned char*>(locked);
    bytes.assign(begin, begin + GlobalSize(data));
    GlobalUnlock(data);
    return bytes;
}

int Clipboard(const std::wstring& folder) {
    if (!talvane::win32::test::OpenTheClipboard()) return 1;
    const std::vector<unsigned char> text = ClipboardBytes(CF_UNICODETEXT);
    const std::vector<unsigned char> dib = ClipboardBytes(CF_DIB);
    const std::vector<unsigned char> png = ClipboardBytes(RegisterClipboardFormatW(L"PNG"));
    CloseClipboard();
    if (text.empty()) return 1;
    std::wstring lines(reinterpret_cast<const wchar_t*>(text.data()),
                       text.size() / sizeof(wchar_t));
    lines.resize(lines.find(L'\0') == std::wstring::npos ? lines.size() : lines.find(L'\0'));
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find(L"\r\n", start), lines.size());
        Print(L"text: ", lines.substr(start, end - start));
        start = end + 2;
    }
    if (dib.size() >= sizeof(BITMAPINFOHEADER)) {
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
        std::printf("dib: %ldx%ldx%d\n", static_cast<long>(header->biWidth),
                    static_cast<long>(header->biHeight), header->biBitCount);
    }
    if (!png.empty()) {
        HANDLE file = CreateFileW((folder + L"\\clipboard.png").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, 0, nullptr);
        DWORD wrote = 0;
        WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &wrote, nullptr);
        CloseHandle(file);
        std::printf("png: %zu\n", png.size());
    }
    return 0;
}

// The two ends of a held clipboard meet at this event.
constexpr wchar_t kReleaseEvent[] = L"Talvane.Probe.ReleaseClipboard";

int HoldClipboard() {
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, kReleaseEvent);
    HWND window =
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!release || !OpenClipboard(window)) return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    WaitForSingleObject(release, INFINITE);
    CloseClipboard();
    return 0;
}

int Release() {
    HANDLE release = OpenEventW(EVENT_MODIFY_STATE, FALSE, kReleaseEvent);
    return release && SetEvent(release) ? 0 : 1;
}

HWND Visible(const wchar_t* className) {
    HWND found = nullptr;
    while ((found = FindWindowExW(nullptr, found, className, nullptr)))
        if (IsWindowVisible(found)) return found;
    return nullptr;
}

int Menu() {
    HWND menu = Visible(L"#32768");
    if (!menu) return 1;
    RECT rect;
    GetWindowRect(menu, &rect);
    std::printf("menu: %ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    return 0;
}

// The save dialog is the dialog with a file name to type; a box has none.
int Dialog() {
    HWND found = nullptr;
    while ((found = FindWindowExW(nullptr, found, L"#32770", nullptr))) {
        bool typed = false;
        EnumChildWindows(
            found,
            [](HWND child, LPARAM typed) -> BOOL {
                wchar_t kind[16] = L"";
                GetClassNameW(child, kind, 16);
                *reinterpret_cast<bool*>(typed) = std::wstring(kind) == L"Edit";
                return !*reinterpret_cast<bool*>(typed);
            },
            reinterpret_cast<LPARAM>(&typed));
        if (!IsWindowVisible(found) || !typed) continue;
        Print(L"", TextOf(found));
        return 0;
    }
    return 1;
}

int Buttons(const wchar_t* className) {
    HWND window = Visible(className);
    if (!window) return 1;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = L"";
        GetClassNameW(child, kind, 16);
        if (std::wstring(kind) != L"Button") continue;
        RECT rect;
        GetWindowRect(child, &rect);
        Print(L"", TextOf(child) + L" " + std::to_wstring((rect.left + rect.right) / 2) + L" " +
                       std::to_wstring((rect.top + rect.bottom) / 2));
    }
    return 0;
}

int Pictures() {
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path))) return 1;
    Print(L"", path);
    CoTaskMemFree(path);
    return 0;
}

int Table() {
    for (const talvane::TComponent& c : talvane::kComponents) {
        const std::string name(c.Name);
        std::printf("%s %s %s %s\n", name.c_str(),
                    talvane::test::TableField(name, "bounds")->c_str(),
                    talvane::test::TableField(name, "colour")->c_str(),
                    talvane::test::TableField(name, "description")->c_str());
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"box") return Box(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"page") return Page(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"version") return Version(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"edits") return Edits(argv[2]);
    if (argc == 2 && std::wstring(argv[1]) == L"active") return Active();
    if (argc == 3 && std::wstring(argv[1]) == L"paste")
        return Paste(static_cast<std::size_t>(std::wcstoul(argv[2], nullptr, 10)));
    if ((argc == 3 || argc == 4) && std::wstring(argv[1]) == L"uninstall")
        return Uninstall(argv[2], argc == 4 ? argv[3] : L"QuietUninstallString");
    if (argc == 3 && std::wstring(argv[1]) == L"run") return Run(argv[2]);
    if (argc == 2 && std::wstring(argv[1]) == L"client") {
        std::printf("%d %d\n", talvane::kForm.ClientWidth, talvane::kForm.ClientHeight);
        return 0;
    }
    if (argc == 2 && std::wstring(argv[1]) == L"table") return Table();
    if (argc == 3 && std::wstring(argv[1]) == L"open") return Open(argv[2]);
    if (argc == 4 && std::wstring(argv[1]) == L"window") return Window(argv[2], argv[3]);
    if (argc == 3 && std::wstring(argv[1]) == L"clipboard") return Clipboard(argv[2]);
    if (argc == 2 && std::wstring(argv[1]) == L"hold-clipboard") return HoldClipboard();
    if (argc == 2 && std::wstring(argv[1]) == L"release") return Release();
    if (argc == 2 && std::wstring(argv[1]) == L"menu") return Menu();
    if (argc == 2 && std::wstring(argv[1]) == L"dialog") return Dialog();
    if (argc == 3 && std::wstring(argv[1]) == L"buttons") return Buttons(argv[2]);
    if (argc == 2 && std::wstring(argv[1]) == L"pictures") return Pictures();
    std::fprintf(stderr,
                 "usage: probe.exe box TITLE | page TITLE | edits CLASS | active | version FILE | "
                 "paste COUNT | "
                 "uninstall NAME [VALUE] | run COMMAND | open FILE | client | table | "
                 "window CLASS TITLE | clipboard DIR | hold-clipboard | release | menu | dialog | "
                 "buttons CLASS | pictures\n");
    return 2;
}
