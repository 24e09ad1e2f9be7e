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
        if (modelled_) return TRUE;
        break;
    }
    if (modelled_ && HandleModel(message, wParam, lParam)) return 0;
    const LRESULT result = Default(message, wParam, lParam);
    // A click or a drag moves the cursor within the part: the model follows.
    const bool pointer = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
                         message == WM_LBUTTONDBLCLK ||
                         (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON));
    if (modelled_ && pointer) TakeSelection();
    return result;
}

// While the model edits the text, what edits it or moves the cursor is
// done there. True when done.
bool TEntry::HandleModel(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: return ModelChar(wParam);
    case WM_KEYDOWN: return ModelKeyDown(wParam);
    case WM_COPY: Copy(model_.Selected()); return true;
    case WM_CUT:
        if (ReadOnly()) return true;
        Copy(model_.Cut());
        break;
    case WM_CLEAR:
        if (ReadOnly()) return true;
        model_.Replace({});
        break;
    case WM_UNDO:
    case EM_UNDO: model_.Undo(); break;
    case EM_REPLACESEL:
        model_.Replace(Units(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""));
        break;
    case EM_SETSEL:
        // The dialog keys select the whole text as the focus arrives.
        if (wParam == 0 && static_cast<int>(lParam) == -1) {
            model_.SelectAll();
            break;
        }
        Default(message, wParam, lParam);
        TakeSelection();
        return true;
    default: return false;
    }
    Show();
    return true;
}

// A typed character, or a control key as the character it types.
bool TEntry::ModelChar(WPARAM typed) {
    if (typed == 0x03) { // Ctrl+C
        Copy(model_.Selected());
        return true;
    }
    // Below a blank, only these edit; Enter, Tab and Escape are the window's.
    const bool control = typed == 0x18 || typed == 0x1A || typed == 0x19 || typed == VK_BACK;
    if (typed < 0x20 && !control) return false;
    if (ReadOnly()) return true;
    switch (typed) {
    case 0x18: Copy(model_.Cut()); break; // Ctrl+X
    case 0x1A: model_.Undo(); break;      // Ctrl+Z
    case 0x19: model_.Redo(); break;      // Ctrl+Y
    case VK_BACK: model_.Key(TEditKey::Backspace, false, false); break;
    case 0x7F: model_.Key(TEditKey::Backspace, false, true); break; // Ctrl+Backspace
    default: model_.Type(static_cast<char16_t>(typed));
    }
    Show();
    return true;
}

// The keys that move the cursor or erase after it; Shift+Delete cuts,
// Ctrl+Insert copies.
bool TEntry::ModelKeyDown(WPARAM key) {
    const bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
    switch (key) {
    case VK_LEFT: model_.Key(TEditKey::Left, shift, control); break;
    case VK_RIGHT: model_.Key(TEditKey::Right, shift, control); break;
    case VK_HOME: model_.Key(TEditKey::Home, shift, control); break;
    case VK_END: model_.Key(TEditKey::End, shift, control); break;
    case VK_DELETE:
        if (ReadOnly()) return true;
        if (shift && !control)
            Copy(model_.Cut());
        else
            model_.Key(TEditKey::Delete, false, control);
        break;
    case VK_INSERT:
        if (!control || shift) return false;
        Copy(model_.Selected());
        return true;
    default: return false;
    }
    Show();
    return true;
}

bool TEntry::ReadOnly() const {
    return (GetWindowLongPtrW(Control(), GWL_STYLE) & ES_READONLY) != 0;
}

std::wstring TEntry::Text() const {
    if (modelled_) return Wide(model_.Text());
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Control())) + 1, L'\0');
    const int length = GetWindowTextW(Control(), text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

void TEntry::SetText(std::wstring text) {
    model_.Set(Units(text));
    Show();
}

void TEntry::SelectAll() {
    if (!modelled_) {
        Default(EM_SETSEL, 0, -1);
        return;
    }
    model_.SelectAll();
    Show();
}

bool TEntry::ShowsPart() const {
    return modelled_ &&
           static_cast<std::size_t>(GetWindowTextLengthW(Control())) != model_.Text().size();
}

// A short paste into a short text stays the control's own, with its undo;
// one that makes the text long goes to the model, which undoes it too.
void TEntry::Paste() {
    if (ReadOnly()) return;
    const std::wstring clipboard = ClipboardText(Control());
    const std::wstring_view kept = PastedText(std::wstring_view(clipboard));
    if (!modelled_) {
        DWORD start = 0, end = 0;
        Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::wstring text = Text();
        if (text.size() - (end - start) + kept.size() <= kLongText) {
            const std::wstring inserted(kept);
            Default(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
            return;
        }
        model_.Set(Units(text));
        model_.Select(start, end);
    }
    model_.Replace(Units(kept));
    Show();
}

void TEntry::Copy(std::u16string_view text) const {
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

void TEntry::TakeSelection() {
    DWORD start = 0, end = 0;
    Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    model_.SelectInPart(shownFrom_, start, end);
}

void TEntry::Show() {
    if (!model_.Active()) {
        // The control's again: all of the text, its own editing and undo.
        modelled_ = false;
        shownFrom_ = 0;
        ShowText(Wide(model_.Text()));
        Default(EM_SETSEL, model_.Anchor(), model_.Caret());
        Default(EM_EMPTYUNDOBUFFER, 0, 0);
        return;
    }
    modelled_ = true;
    const TLongText::TPart part = model_.Part();
    shownFrom_ = part.From;
    ShowText(Wide(part.Text));
    Default(EM_SETSEL, part.Anchor, part.Caret);
    Default(EM_SCROLLCARET, 0, 0);
    Default(EM_EMPTYUNDOBUFFER, 0, 0); // the model's steps are undone, not the control's
}

void TEntry::ShowText(const std::wstring& text) {
    Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace talvane::win32
