// The card's copy and save on Windows, in process: the clipboard read back
// as another program reads it (the text, the bitmap, the PNG), a clipboard
// another holds, a file written whole or not at all, and the save dialog
// as the user answers it. The clipboard is the prefix's, shared by every
// program: these run alone (RESOURCE_LOCK wine-clipboard).
#include "engine/DateValue.h"
#include "form/Card.h"
#include "form/CardTexts.h"
#include "tests/win32/TestDesktop.h"
#include "win32/WinCardPicture.h"
#include "win32/WinClipboard.h"
#include "win32/WinDesktop.h"
#include "win32/WinPng.h"
#include "win32/WinSaveDialog.h"
#include "win32/WinSaveFile.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

using namespace talvane;
using namespace std::chrono;
using win32::TWinDesktop;

const TCard& ExampleCard() {
    static const TCard card = MakeCard({EncodeDate(year{1990} / May / 20), 98,
                                        MomentValue({year{2025} / January / 1, hours{12}}),
                                        "您的BMI值:22.86,体质:正常范围"});
    return card;
}

// How an action ended, once it has.
struct TEnd {
    std::optional<TActionResult> Result;
    TDesktop::TEnded Ended() {
        return [this](TActionResult result) { Result = std::move(result); };
    }
};

std::vector<std::uint8_t> ClipboardBytes(UINT format) {
    std::vector<std::uint8_t> bytes;
    if (!win32::test::OpenTheClipboard()) return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* locked = GlobalLock(data)) {
            const auto* begin = static_cast<const std::uint8_t*>(locked);
            bytes.assign(begin, begin + GlobalSize(data));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

std::wstring ClipboardText() {
    const std::vector<std::uint8_t> bytes = ClipboardBytes(CF_UNICODETEXT);
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

// The colour of a card pixel in a packed 24-bit DIB, rows bottom up.
std::uint32_t DibRgb(const std::vector<std::uint8_t>& dib, int x, int y) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) & ~std::size_t{3};
    const std::uint8_t* p =
        &dib[header.biSize + static_cast<std::size_t>(header.biHeight - 1 - y) * stride +
             static_cast<std::size_t>(x) * 3];
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

// A program of the prefix that just ended may hold the clipboard a moment
// longer than the copy's one retry waits: wait for it to let go first.
void ClipboardFree() {
    ASSERT_TRUE(win32::test::OpenTheClipboard());
    CloseClipboard();
}

// The desktop with a window to own what it puts on the clipboard, as the
// main window does: opened for no window, the clipboard takes no data.
class TOwnedDesktop {
public:
    TOwnedDesktop()
        : owner_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 nullptr)) {
        desktop_.SetOwner(owner_);
    }
    TOwnedDesktop(const TOwnedDesktop&) = delete;
    TOwnedDesktop& operator=(const TOwnedDesktop&) = delete;
    ~TOwnedDesktop() { DestroyWindow(owner_); }
    TWinDesktop* operator->() { return &desktop_; }

private:
    HWND owner_;
    TWinDesktop desktop_;
};

TEST(WinCardCopy, TheTextAndThePictureTwiceOverOnTheClipboard) {
    ClipboardFree();
    TOwnedDesktop desktop;
    TEnd end;
    desktop->CopyCard("您的BMI值:22.86\n2088年04月25日", ExampleCard(), end.Ended());
    ASSERT_TRUE(end.Result);
    EXPECT_EQ(end.Result->End, TActionEnd::Done);
    EXPECT_EQ(ClipboardText(), L"您的BMI值:22.86\r\n2088年04月25日");

    const std::vector<std::uint8_t> dib = ClipboardBytes(CF_DIB);
    ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    EXPECT_EQ(header.biWidth, kCardSize.Width);
    EXPECT_EQ(header.biHeight, kCardSize.Height);
    EXPECT_EQ(header.biBitCount, 24);
    for (const TCardCell& cell : ExampleCard().Cells) {
        if (cell.Column != 33) continue;
        const TRect& b = cell.Bounds;
        const std::uint32_t rgb = DibRgb(dib, b.Left + b.Width / 2, b.Top + b.Height / 2);
        EXPECT_EQ(rgb, cell.Week == TWeek::Lived ? kCardRed.Rgb
                       : cell.Week == TWeek::Now ? kCardInk.Rgb
                                                 : kCardPaper.Rgb)
            << "row " << cell.Row;
    }
    EXPECT_EQ(ClipboardBytes(win32::PngClipboardFormat()),
              win32::EncodePng(win32::PaintCard(ExampleCard(), 1)));
}

// Another holds the clipboard open (here a thread of its own, as the end
// to end check has another program): tried twice, then Failed, and what the
// clipboard held is left as it was; once it is let go, the copy goes on.
TEST(WinCardCopy, AClipboardAnotherHoldsFailsAndTouchesNothing) {
    ASSERT_TRUE(win32::test::SetClipboardText(L"before"));
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                      nullptr, nullptr);
        const bool held = OpenClipboard(window);
        SetEvent(opened);
        WaitForSingleObject(release, INFINITE);
        if (held) CloseClipboard();
        DestroyWindow(window);
    });
    WaitForSingleObject(opened, INFINITE);
    TOwnedDesktop desktop;
    TEnd end;
    desktop->CopyCard("text", ExampleCard(), end.Ended());
    SetEvent(release);
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    ASSERT_TRUE(end.Result);
    EXPECT_EQ(end.Result->End, TActionEnd::Failed);
    EXPECT_EQ(ClipboardText(), L"before");

    desktop->CopyCard("text", ExampleCard(), end.Ended());
    EXPECT_EQ(end.Result->End, TActionEnd::Done);
    EXPECT_EQ(ClipboardText(), L"text");
}

// --- Saving --------------------------------------------------------------------------------------

// A new folder of the test's own under the temporary one, gone with it.
class TFolder {
public:
    TFolder() {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        path_ = std::wstring(temporary) + L"talvane-save-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;
    ~TFolder() {
        for (const std::wstring& name : Names()) {
            SetFileAttributesW((path_ + L"\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW((path_ + L"\\" + name).c_str());
        }
        RemoveDirectoryW(path_.c_str());
    }
    const std::wstring& Path() const { return path_; }
    std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

private:
    std::wstring path_;
};

std::vector<std::uint8_t> Contents(const std::wstring& path) {
    std::vector<std::uint8_t> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

void Write(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD wrote = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(file);
}

const std::vector<std::uint8_t> kOld(100, 'o'), kNew(300000, 'n');

TEST(WinSaveFile, WrittenWholeNewOrOverTheOldFile) {
    TFolder folder;
    const std::wstring path = folder.File(L"talvane-20250101.png");
    ASSERT_TRUE(win32::WriteWholeFile(path, kOld));
    EXPECT_EQ(Contents(path), kOld);
    ASSERT_TRUE(win32::WriteWholeFile(path, kNew));
    EXPECT_EQ(Contents(path), kNew);
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"talvane-20250101.png"});
}

// A target in use, or a folder that is not there: false, the old file as
// it was, no temporary file left.
TEST(WinSaveFile, NothingHalfWrittenWhereItFails) {
    TFolder folder;
    const std::wstring path = folder.File(L"in use.png");
    Write(path, kOld);
    HANDLE user = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(user, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(win32::WriteWholeFile(path, kNew));
    CloseHandle(user);
    EXPECT_EQ(Contents(path), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"in use.png"});

    EXPECT_FALSE(win32::WriteWholeFile(folder.File(L"gone\\talvane.png"), kNew));
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"in use.png"});
}

TEST(WinSaveFile, TheFolderOfAPath) {
    EXPECT_EQ(win32::FolderOf(L"C:\\Users\\li\\Pictures\\a.png"), L"C:\\Users\\li\\Pictures");
    EXPECT_EQ(win32::FolderOf(L"C:\\a.png"), L"C:\\");
    EXPECT_EQ(win32::FolderOf(L"\\\\server\\share\\a.png"), L"\\\\server\\share");
}

// The save dialog, as the user answers it from inside its own loop: what
// it suggests, then a path typed or Cancel.
struct TDialogSeen {
    std::wstring Suggested, Typed;
    bool Cancel = false, Shown = false;
};
TDialogSeen dialog;

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND shown = GetActiveWindow();
    wchar_t className[16]{};
    if (shown) GetClassNameW(shown, className, 16);
    if (std::wstring(className) != L"#32770") return;
    KillTimer(nullptr, timer);
    dialog.Shown = true;
    HWND name = GetFocus();
    wchar_t suggested[MAX_PATH]{};
    GetWindowTextW(name, suggested, MAX_PATH);
    dialog.Suggested = suggested;
    if (dialog.Cancel) {
        PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    SetWindowTextW(name, dialog.Typed.c_str());
    PostMessageW(shown, WM_COMMAND, IDOK, 0);
}

TEST(WinCardSave, TheDialogSuggestsTheNameAndThePngGoesWhereTheUserSays) {
    if (!win32::test::WindowsCanBeMade()) GTEST_SKIP() << "no window can be made here";
    TFolder folder;
    TWinDesktop desktop;
    TEnd end;
    dialog = {{}, folder.File(L"我的一生.png"), false, false};
    UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerDialog);
    desktop.SaveCard(ExampleCard(), "talvane-20250101.png", end.Ended());
    KillTimer(nullptr, timer);
    ASSERT_TRUE(dialog.Shown);
    EXPECT_EQ(dialog.Suggested, L"talvane-20250101.png");
    ASSERT_TRUE(end.Result);
    EXPECT_EQ(end.Result->End, TActionEnd::Done);
    EXPECT_EQ(Contents(folder.File(L"我的一生.png")),
              win32::EncodePng(win32::PaintCard(ExampleCard(), 1)));

    dialog = {{}, {}, true, false};
    timer = SetTimer(nullptr, 0, 50, AnswerDialog);
    desktop.SaveCard(ExampleCard(), "talvane-20250101.png", end.Ended());
    KillTimer(nullptr, timer);
    ASSERT_TRUE(dialog.Shown);
    EXPECT_EQ(end.Result->End, TActionEnd::Cancelled);
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"我的一生.png"});
}

} // namespace
