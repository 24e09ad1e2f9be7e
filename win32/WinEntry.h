// An entry on the classic EDIT control that takes any text and stays
// responsive. A paste keeps what the program's rule keeps (form/Entries.h:
// up to the first line break); Ctrl+A selects the whole text. The control
// lays out its whole text at every repaint, which for a pasted mebibyte
// takes seconds, so a text longer than kLongText is held here in full while
// the control shows only the part around the cursor. Such a text is pasted,
// typed over and erased in one step, which cannot be undone; it can be
// selected whole, copied and cut.
#pragma once

#include "form/Entries.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

class TEntry {
public:
    // The program's long-entry rule (form/Entries.h), in UTF-16 code units.
    static constexpr std::size_t kLongText = kLongEntry;
    static constexpr std::size_t kShownAround = kShownAroundCursor;

    TEntry() = default;
    TEntry(const TEntry&) = delete;
    TEntry& operator=(const TEntry&) = delete;
    ~TEntry();

    // Takes over the EDIT control's messages; once, after it is made.
    void Attach(HWND edit);

    // The whole text, however much of it is shown.
    std::wstring Text() const;
    // Replaces the whole text (the cursor after it).
    void SetText(std::wstring text);
    void SelectAll();
    bool ShowsPart() const { return long_; }

private:
    struct TRange {
        std::size_t Start, End; // in the whole text
    };

    static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleLong(UINT message, WPARAM wParam, LPARAM lParam);
    bool LongChar(WPARAM typed);
    bool LongKeyDown(WPARAM key);
    bool LongEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool ReadOnly() const;
    TRange Erased(bool forward) const;
    void Cut();
    TRange Selection() const;
    void Replace(TRange range, std::wstring_view inserted, bool undoable);
    void Paste();
    void Copy(TRange range) const;
    void ShowAround(std::size_t cursor);
    void ShowText(const std::wstring& text);

    HWND edit_ = nullptr;
    WNDPROC original_ = nullptr;
    bool long_ = false;
    std::wstring whole_;        // a long text; the control holds the rest
    std::size_t shownFrom_ = 0; // where the shown part starts in it
    bool allSelected_ = false;  // the whole long text, not only the part shown
};

} // namespace talvane::win32
