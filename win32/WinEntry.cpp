#include "win32/WinEntry.h"

#include "form/Entries.h"

#include <algorithm>
#include <cstring>

namespace talvane::win32 {
namespace {

bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// Another program may hold the clipboard for a moment: a few tries.
bool OpenTheClipboard(HWND owner) {
    for (int tries = 0; tries < 20; ++tries) {
        if (OpenClipboard(owner)) return true;
        Sleep(5);
    }
    return false;
}

// The clipboard's text; empty when it holds none.
std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenTheClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Bounded by the block's size: the data need not end in a zero.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            text.assign(chars, std::find(chars, chars + room, L'\0'));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::u16string Units(std::wstring_view text) {
    return {text.begin(), text.end()};
}

std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

LRESULT TEntry::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PASTE: Paste(); return 0;
    case WM_CHAR:
        if (wParam == 0x01) { // Ctrl+A
            SelectAll();
            return 0;
        }
        if (wParam == 0x16) { // Ctrl+V
            Paste();
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_INSERT && KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL)) {
            Paste();
            return 0;
        }
        break;
    case WM_SETTEXT: // from outside, such as an assistive technology
        SetText(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        return TRUE;
    case EM_CANUNDO:
        if (entry_.Modelled()) return TRUE;
        break;
    }
    if (entry_.Modelled() && HandleModel(message, wParam, lParam)) return 0;
    const LRESULT result = Default(message, wParam, lParam);
    // A click or a drag moves the cursor within the part: the model follows.
    const bool pointer = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
                         message == WM_LBUTTONDBLCLK ||
                         (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON));
    if (entry_.Modelled() && pointer) entry_.TakeSelection();
    return result;
}

// While the model edits the text, what edits it or moves the cursor is
// done there. True when done.
bool TEntry::HandleModel(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: return ModelChar(wParam);
    case WM_KEYDOWN: return ModelKeyDown(wParam);
    case WM_COPY: entry_.Copy(); return true;
    case WM_CUT: entry_.Cut(); return true;
    case WM_CLEAR: entry_.Clear(); return true;
    case WM_UNDO:
    case EM_UNDO: entry_.Key(TEditKey::Undo, false, false); return true;
    case EM_REPLACESEL: {
        const TSelection selection = entry_.Selection();
        entry_.Replace(selection.Start(), selection.End(),
                       Units(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""));
        return true;
    }
    case EM_SETSEL:
        // The dialog keys select the whole text as the focus arrives.
        if (wParam == 0 && static_cast<int>(lParam) == -1) {
            entry_.SelectAll();
            return true;
        }
        Default(message, wParam, lParam);
        entry_.TakeSelection();
        return true;
    default: return false;
    }
}

// A typed character, or a control key as the character it types.
bool TEntry::ModelChar(WPARAM typed) {
    switch (typed) {
    case 0x03: entry_.Copy(); return true;                            // Ctrl+C
    case 0x18: entry_.Cut(); return true;                             // Ctrl+X
    case 0x1A: entry_.Key(TEditKey::Undo, false, false); return true; // Ctrl+Z
    case 0x19: entry_.Key(TEditKey::Redo, false, false); return true; // Ctrl+Y
    case VK_BACK: entry_.Key(TEditKey::Backspace, false, false); return true;
    case 0x7F: entry_.Key(TEditKey::Backspace, false, true); return true; // Ctrl+Backspace
    default:
        // Below a blank, the rest are the window's: Enter, Tab, Escape.
        if (typed < 0x20) return false;
        const char16_t character = static_cast<char16_t>(typed);
        entry_.Type(std::u16string_view(&character, 1));
        return true;
    }
}

// The keys that move the cursor or erase after it; Shift+Delete cuts,
// Ctrl+Insert copies.
bool TEntry::ModelKeyDown(WPARAM key) {
    const bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
    switch (key) {
    case VK_LEFT: entry_.Key(TEditKey::Left, shift, control); return true;
    case VK_RIGHT: entry_.Key(TEditKey::Right, shift, control); return true;
    case VK_HOME: entry_.Key(TEditKey::Home, shift, control); return true;
    case VK_END: entry_.Key(TEditKey::End, shift, control); return true;
    case VK_DELETE:
        if (shift && !control)
            entry_.Cut();
        else
            entry_.Key(TEditKey::Delete, false, control);
        return true;
    case VK_INSERT:
        if (!control || shift) return false;
        entry_.Copy();
        return true;
    default: return false;
    }
}

std::wstring TEntry::Text() const {
    if (entry_.Modelled()) return Wide(entry_.Model().Text());
    return Wide(ControlText());
}

void TEntry::SetText(std::wstring text) {
    entry_.SetText(Units(text));
}

void TEntry::SelectAll() {
    entry_.SelectAll();
}

void TEntry::Paste() {
    entry_.Paste(Units(ClipboardText(Control())));
}

// --- The control's own calls, for the model ----------------------------------------------

std::u16string TEntry::ControlText() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Control())) + 1, L'\0');
    const int length = GetWindowTextW(Control(), text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return Units(text);
}

TSelection TEntry::ControlSelection() const {
    DWORD start = 0, end = 0;
    SendMessageW(Control(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void TEntry::SelectInControl(TSelection selection) {
    Default(EM_SETSEL, selection.Anchor, static_cast<LPARAM>(selection.Caret));
}

void TEntry::ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) {
    const std::wstring inserted = Wide(text);
    SelectInControl({start, end});
    Default(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
}

// The model's steps are undone, not the control's.
void TEntry::ShowInControl(std::u16string_view text, TSelection selection) {
    const std::wstring shown = Wide(text);
    Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    SelectInControl(selection);
    if (entry_.Modelled()) Default(EM_SCROLLCARET, 0, 0);
    Default(EM_EMPTYUNDOBUFFER, 0, 0);
}

bool TEntry::ReadOnly() const {
    return (GetWindowLongPtrW(Control(), GWL_STYLE) & ES_READONLY) != 0;
}

void TEntry::SetClipboard(std::u16string_view text) {
    if (text.empty() || !OpenTheClipboard(Control())) return;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        auto* chars = static_cast<wchar_t*>(GlobalLock(block));
        std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
        chars[text.size()] = L'\0';
        GlobalUnlock(block);
        if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

} // namespace talvane::win32
