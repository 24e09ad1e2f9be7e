// The entry on the classic EDIT control: pastes keep their first line,
// Ctrl+A selects all, and a pasted 10 MB is held in full but shown only
// around the cursor, so the control never lays it out whole; and the
// long-text table every front end passes.
#include "win32/WinEntry.h"

#include "tests/support/LongTextCases.h"
#include "tests/win32/TestDesktop.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using talvane::win32::TEntry;

std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

std::wstring Clipboard();

// Until the clipboard holds the text: wine's clipboard manager may put back
// what the previous test's program left there, as that program ends.
// A failure ends the test.
void SetClipboard(const std::wstring& text) {
    for (int tries = 0; tries < 100; ++tries) {
        if (talvane::win32::test::SetClipboardText(text) && Clipboard() == text) return;
        Sleep(20);
    }
    throw std::runtime_error("the clipboard does not keep the text");
}

std::wstring Clipboard() {
    std::wstring text;
    if (!talvane::win32::test::OpenTheClipboard()) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

class WinEntryTest : public testing::Test {
protected:
    void SetUp() override {
        edit_ = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 121, 24, nullptr,
                                nullptr, nullptr, nullptr);
        if (!edit_) GTEST_SKIP() << "no window can be made here: no display driver";
        SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
        entry_.Attach(edit_);
    }
    // Nothing left on the clipboard for the next test's program: wine
    // would otherwise hand it back, late, over what that program puts there.
    void TearDown() override {
        if (edit_) DestroyWindow(edit_);
        if (talvane::win32::test::OpenTheClipboard()) {
            EmptyClipboard();
            CloseClipboard();
        }
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(edit_, message, wParam, lParam);
    }
    void Type(wchar_t c) { Send(WM_CHAR, c); }
    std::pair<DWORD, DWORD> Selection() {
        DWORD start = 0, end = 0;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    int Shown() const { return GetWindowTextLengthW(edit_); }
    // A key pressed with Shift and Ctrl held or not, as the thread's key
    // state says.
    void Press(WORD key, bool shift = false, bool control = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(keys);
        Send(WM_KEYDOWN, key);
        keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    HWND edit_ = nullptr;
    TEntry entry_;
};

TEST_F(WinEntryTest, APasteKeepsWhatComesBeforeItsFirstLineBreak) {
    SetClipboard(L"175\r\n80");
    Send(WM_PASTE);
    EXPECT_EQ(entry_.Text(), L"175");
    EXPECT_TRUE(Send(EM_CANUNDO)); // a short paste is the control's own, with its undo
    SetClipboard(L"\n2");
    Type(0x16); // Ctrl+V
    EXPECT_EQ(entry_.Text(), L"175");
}

TEST_F(WinEntryTest, CtrlASelectsTheWholeText) {
    entry_.SetText(L"abc");
    Type(0x01);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 3}));
    EXPECT_EQ(entry_.Text(), L"abc");
}

// Count copies of Unit, then Tail, of which the entry keeps Kept units;
// made inside the test, not as the program starts.
struct TLongCase {
    const char* Name;
    std::size_t Count;
    wchar_t Unit;
    const wchar_t* Tail;
    std::size_t Kept;
};

class WinLongEntryTest : public WinEntryTest, public testing::WithParamInterface<TLongCase> {};

// Held in full, shown in part: the control never holds more than the part
// around the cursor, however long the text.
TEST_P(WinLongEntryTest, IsHeldInFullAndShownInPart) {
    const TLongCase& c = GetParam();
    SetClipboard(std::wstring(c.Count, c.Unit) + c.Tail);
    Send(WM_PASTE);
    EXPECT_EQ(entry_.Text(), std::wstring(c.Kept, c.Unit));
    EXPECT_TRUE(entry_.ShowsPart());
    EXPECT_LE(Shown(), static_cast<int>(2 * TEntry::kShownAround + 2));
    EXPECT_TRUE(Send(EM_CANUNDO)); // the model's step

    // Selected whole (as a rejected entry is), typing replaces all of it.
    entry_.SelectAll();
    Type(L'1');
    EXPECT_EQ(entry_.Text(), L"1");
    EXPECT_FALSE(entry_.ShowsPart());
    EXPECT_EQ(Shown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pastes, WinLongEntryTest,
                         testing::Values(TLongCase{"digits", 10'000'000, L'7', L"", 10'000'000},
                                         TLongCase{"a_cell_with_a_line_break", 40'000, L'1', L"\n2",
                                                   40'000}),
                         [](const auto& named) { return std::string(named.param.Name); });

TEST_F(WinEntryTest, ALongTextIsEditedWhereTheCursorIs) {
    const std::wstring digits(50'000, L'7');
    entry_.SetText(digits);
    ASSERT_TRUE(entry_.ShowsPart());
    EXPECT_EQ(Selection().first, static_cast<DWORD>(Shown())); // the cursor after the text

    Type(VK_BACK);
    EXPECT_EQ(entry_.Text(), std::wstring(49'999, L'7'));
    Send(WM_KEYDOWN, VK_HOME);
    Type(L'+');
    EXPECT_EQ(entry_.Text(), L"+" + std::wstring(49'999, L'7'));
    Send(WM_KEYDOWN, VK_DELETE); // the character after the cursor
    EXPECT_EQ(entry_.Text(), L"+" + std::wstring(49'998, L'7'));

    // Erasing enough makes it short again: the control holds all of it.
    entry_.SetText(std::wstring(TEntry::kLongText + 1, L'8'));
    Type(VK_BACK);
    EXPECT_FALSE(entry_.ShowsPart());
    EXPECT_EQ(Shown(), static_cast<int>(TEntry::kLongText));
}

TEST_F(WinEntryTest, AWholeLongTextIsCopiedAndCut) {
    const std::wstring text = L"175" + std::wstring(40'000, L' ');
    entry_.SetText(text);
    Type(0x01); // Ctrl+A
    Type(0x03); // Ctrl+C
    EXPECT_EQ(Clipboard(), text);
    Type(0x18); // Ctrl+X
    EXPECT_EQ(entry_.Text(), L"");
    EXPECT_EQ(Clipboard(), text);

    // The context menu's Cut does the same.
    entry_.SetText(text);
    SetClipboard(L"");
    entry_.SelectAll();
    Send(WM_CUT);
    EXPECT_EQ(entry_.Text(), L"");
    EXPECT_EQ(Clipboard(), text);
}

// The long-text table every front end passes (tests/support/
// long-text-cases.txt), its steps as the keyboard and the menu send them.
class WinLongTextTable : public WinEntryTest,
                         public testing::WithParamInterface<talvane::test::TLongTextCase> {
protected:
    void Do(const talvane::test::TLongTextStep& step) {
        using TKind = talvane::test::TLongTextStep::TKind;
        using talvane::TEditKey;
        switch (step.Kind) {
        case TKind::Typed:
            for (const char16_t c : step.Typed)
                Type(static_cast<wchar_t>(c));
            return;
        case TKind::Copy: Type(0x03); return; // Ctrl+C
        case TKind::Cut: Send(WM_CUT); return;
        case TKind::Key: break;
        }
        switch (step.Key) {
        case TEditKey::SelectAll: Type(0x01); return;
        case TEditKey::Undo: Type(0x1A); return;
        case TEditKey::Redo: Type(0x19); return;
        case TEditKey::Backspace: Type(step.Control ? 0x7F : VK_BACK); return;
        case TEditKey::Left: Press(VK_LEFT, step.Shift, step.Control); return;
        case TEditKey::Right: Press(VK_RIGHT, step.Shift, step.Control); return;
        case TEditKey::Home: Press(VK_HOME, step.Shift, step.Control); return;
        case TEditKey::End: Press(VK_END, step.Shift, step.Control); return;
        case TEditKey::Delete: Press(VK_DELETE, step.Shift, step.Control); return;
        }
    }
};

TEST_P(WinLongTextTable, AsEveryFrontEnd) {
    const talvane::test::TLongTextCase& c = GetParam();
    const std::u16string pasted = talvane::test::TextOf(c.Pasted);
    SetClipboard(Wide(pasted));
    Send(WM_PASTE);
    ASSERT_TRUE(entry_.Text() == Wide(talvane::PastedText(std::u16string_view(pasted))));
    SetClipboard(Wide(talvane::test::kClipboardBefore));
    for (const talvane::test::TLongTextStep& step : c.Steps)
        Do(step);
    const std::wstring after = Wide(talvane::test::TextOf(c.After, pasted));
    EXPECT_EQ(entry_.Text().size(), after.size());
    EXPECT_TRUE(entry_.Text() == after);
    EXPECT_EQ(entry_.Selection().Anchor, c.Anchor);
    EXPECT_EQ(entry_.Selection().Caret, c.Caret);
    if (talvane::TLongText::IsLong(after.size())) {
        EXPECT_LE(Shown(), static_cast<int>(2 * TEntry::kShownAround + 2));
    }
    if (c.Clipboard) {
        EXPECT_TRUE(Clipboard() == Wide(talvane::test::TextOf(*c.Clipboard, pasted)));
    }
}

INSTANTIATE_TEST_SUITE_P(File, WinLongTextTable, testing::ValuesIn(talvane::test::LongTextCases()),
                         [](const auto& named) { return talvane::test::TestName(named.param); });

// Backspace and Delete take a character beyond 16 bits whole, never half
// of its surrogate pair.
TEST_F(WinEntryTest, ALongTextLosesASurrogatePairWhole) {
    const std::wstring digits(40'000, L'7');
    const std::wstring pair = L"\U0001F600";
    entry_.SetText(digits + pair); // the cursor after the text
    Type(VK_BACK);
    EXPECT_EQ(entry_.Text(), digits);
    entry_.SetText(pair + digits);
    Send(WM_KEYDOWN, VK_HOME);
    Send(WM_KEYDOWN, VK_DELETE);
    EXPECT_EQ(entry_.Text(), digits);
}

// The text an assistive technology or a test sets goes through the entry.
TEST_F(WinEntryTest, TheControlsOwnTextMessageSetsTheWholeText) {
    const std::wstring text(40'000, L'5');
    SetWindowTextW(edit_, text.c_str());
    EXPECT_EQ(entry_.Text(), text);
    EXPECT_TRUE(entry_.ShowsPart());
    SetWindowTextW(edit_, L"70");
    EXPECT_EQ(entry_.Text(), L"70");
    EXPECT_FALSE(entry_.ShowsPart());
}

} // namespace
