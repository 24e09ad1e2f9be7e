#include "win32/WinEntry.h"

#include "form/Entries.h"

#include <algorithm>
#include <cstring>
#include <optional>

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

} // namespace

TEntry::~TEntry() {
    if (edit_ && IsWindow(edit_)) {
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
    }
}

void TEntry::Attach(HWND edit) {
    edit_ = edit;
    SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TEntry::Procedure)));
}

LRESULT CALLBACK TEntry::Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TEntry*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    return self->Handle(message, wParam, lParam);
}

LRESULT TEntry::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, edit_, message, wParam, lParam);
}

LRESULT TEntry::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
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
    }
    if (long_ && HandleLong(message, wParam, lParam)) return 0;
    return Default(message, wParam, lParam);
}

// A long text's editing, in the whole text; what only moves the cursor
// within the part shown is the control's own. True when done here.
bool TEntry::HandleLong(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: return LongChar(wParam);
    case WM_KEYDOWN: return LongKeyDown(wParam);
    default: return LongEditMessage(message, wParam, lParam);
    }
}

// A typed character, or a control key as the character it types.
bool TEntry::LongChar(WPARAM typed) {
    if (typed == 0x03) { // Ctrl+C
        Copy(Selection());
        return true;
    }
    if (ReadOnly()) return false;
    if (typed == 0x18) { // Ctrl+X
        Cut();
        return true;
    }
    if (typed == VK_BACK) {
        Replace(Erased(false), {}, false);
        return true;
    }
    if (typed == 0x1A) return true; // Ctrl+Z: a long text's steps cannot be undone
    if (typed >= 0x20 && typed != 0x7F) {
        const wchar_t character = static_cast<wchar_t>(typed);
        Replace(Selection(), std::wstring_view(&character, 1), false);
        return true;
    }
    return false;
}

// The keys the part shown cannot answer alone: Delete, Home and End, and
// an arrow at an edge of the part.
bool TEntry::LongKeyDown(WPARAM key) {
    if (key == VK_DELETE && !ReadOnly()) {
        if (KeyDown(VK_SHIFT)) Copy(Selection()); // Shift+Delete cuts
        Replace(Erased(true), {}, false);
        return true;
    }
    if (KeyDown(VK_SHIFT)) return false;
    if (key == VK_HOME || key == VK_END) {
        ShowAround(key == VK_HOME ? 0 : whole_.size());
        return true;
    }
    const std::size_t shown = static_cast<std::size_t>(GetWindowTextLengthW(edit_));
    DWORD start = 0, end = 0;
    Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // At an edge of the part shown, the part moves on before the cursor does.
    const bool leftEdge = key == VK_LEFT && start == 0 && end == 0 && shownFrom_ > 0;
    const bool rightEdge =
        key == VK_RIGHT && start == shown && end == shown && shownFrom_ + shown < whole_.size();
    if (leftEdge || rightEdge) ShowAround(shownFrom_ + start);
    return false;
}

// What the context menu, the dialog keys or another program ask of the
// control by message.
bool TEntry::LongEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COPY: Copy(Selection()); return true;
    case WM_CUT: Cut(); return true;
    case WM_CLEAR: Replace(Selection(), {}, false); return true;
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO: return true; // answered 0: nothing to undo
    case EM_REPLACESEL:
        Replace(Selection(), lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", false);
        return true;
    case EM_SETSEL:
        // The dialog keys select the whole text as the focus arrives.
        allSelected_ = wParam == 0 && static_cast<int>(lParam) == -1;
        return false;
    }
    return false;
}

bool TEntry::ReadOnly() const {
    return (GetWindowLongPtrW(edit_, GWL_STYLE) & ES_READONLY) != 0;
}

// What Backspace or Delete erases of a long text: the selection, else the
// character before or after the cursor, a surrogate pair whole.
TEntry::TRange TEntry::Erased(bool forward) const {
    TRange range = Selection();
    if (range.Start != range.End) return range;
    if (!forward && range.Start > 0) {
        const bool pair =
            range.Start > 1 && IS_SURROGATE_PAIR(whole_[range.Start - 2], whole_[range.Start - 1]);
        range.Start -= pair ? 2 : 1;
    } else if (forward && range.End < whole_.size()) {
        const bool pair = range.End + 1 < whole_.size() &&
                          IS_SURROGATE_PAIR(whole_[range.End], whole_[range.End + 1]);
        range.End += pair ? 2 : 1;
    }
    return range;
}

void TEntry::Cut() {
    Copy(Selection());
    Replace(Selection(), {}, false);
}

TEntry::TRange TEntry::Selection() const {
    DWORD start = 0, end = 0;
    CallWindowProcW(original_, edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
    if (!long_) return {start, end};
    const std::size_t shown = static_cast<std::size_t>(GetWindowTextLengthW(edit_));
    if (allSelected_ && start == 0 && end == shown) return {0, whole_.size()};
    return {shownFrom_ + start, shownFrom_ + end};
}

std::wstring TEntry::Text() const {
    if (long_) return whole_;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit_)) + 1, L'\0');
    const int length = GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

void TEntry::SetText(std::wstring text) {
    allSelected_ = false;
    long_ = text.size() > kLongText;
    if (long_) {
        whole_ = std::move(text);
        ShowAround(whole_.size());
    } else {
        whole_.clear();
        shownFrom_ = 0;
        ShowText(text);
    }
}

void TEntry::SelectAll() {
    allSelected_ = long_;
    Default(EM_SETSEL, 0, -1);
}

// Short results stay the control's own editing, with its undo; a long one
// is made here in one step.
void TEntry::Replace(TRange range, std::wstring_view inserted, bool undoable) {
    const std::size_t length = long_ ? whole_.size() : Text().size();
    const std::size_t result = length - (range.End - range.Start) + inserted.size();
    if (!long_ && result <= kLongText) {
        const std::wstring text(inserted);
        Default(EM_SETSEL, range.Start, range.End);
        Default(EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(text.c_str()));
        return;
    }
    std::wstring text = long_ ? std::move(whole_) : Text();
    text.replace(range.Start, range.End - range.Start, inserted);
    const std::size_t cursor = range.Start + inserted.size();
    SetText(std::move(text));
    if (!long_)
        Default(EM_SETSEL, cursor, cursor);
    else
        ShowAround(cursor);
}

void TEntry::Paste() {
    if (ReadOnly()) return;
    const std::wstring pasted = ClipboardText(edit_);
    Replace(Selection(), PastedText(std::wstring_view(pasted)), true);
}

void TEntry::Copy(TRange range) const {
    if (range.Start == range.End || !OpenTheClipboard(edit_)) return;
    const std::wstring shortText = long_ ? std::wstring() : Text();
    const std::wstring& text = long_ ? whole_ : shortText;
    const std::size_t count = range.End - range.Start;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (count + 1) * sizeof(wchar_t))) {
        auto* chars = static_cast<wchar_t*>(GlobalLock(block));
        std::memcpy(chars, text.data() + range.Start, count * sizeof(wchar_t));
        chars[count] = L'\0';
        GlobalUnlock(block);
        if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

// The part of a long text around the cursor, never splitting a character.
void TEntry::ShowAround(std::size_t cursor) {
    std::size_t from = cursor > kShownAround ? cursor - kShownAround : 0;
    std::size_t to = std::min(whole_.size(), cursor + kShownAround);
    if (from > 0 && IS_LOW_SURROGATE(whole_[from])) --from;
    if (to < whole_.size() && IS_LOW_SURROGATE(whole_[to])) ++to;
    shownFrom_ = from;
    allSelected_ = false;
    ShowText(whole_.substr(from, to - from));
    const std::size_t at = cursor - from;
    Default(EM_SETSEL, at, at);
    Default(EM_SCROLLCARET, 0, 0);
}

void TEntry::ShowText(const std::wstring& text) {
    Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace talvane::win32
