// An entry on the classic EDIT control that takes any text and stays
// responsive. A paste keeps what the program's rule keeps (form/Entries.h:
// up to the first line break); Ctrl+A selects the whole text. The control
// lays out its whole text at every repaint, which for a pasted mebibyte
// takes seconds, so while a text longer than kLongText, or a step that
// brings one back, is the entry's, the program's model (form/LongText.h)
// holds and edits it and the control shows only the part around the
// cursor. Its keys, copy, cut, paste and undo then do what they do in the
// other front ends.
#pragma once

#include "form/Entries.h"
#include "form/LongText.h"
#include "win32/WinSubclass.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

class TEntry final : public TSubclass {
public:
    // The program's long-entry rule (form/Entries.h), in UTF-16 code units.
    static constexpr std::size_t kLongText = kLongEntry;
    static constexpr std::size_t kShownAround = kShownAroundCursor;

    TEntry() = default;
    TEntry(const TEntry&) = delete;
    TEntry& operator=(const TEntry&) = delete;

    // The whole text, however much of it is shown.
    std::wstring Text() const;
    // Replaces the whole text (the cursor after it).
    void SetText(std::wstring text);
    void SelectAll();
    // Whether the control holds only a part of the text.
    bool ShowsPart() const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleModel(UINT message, WPARAM wParam, LPARAM lParam);
    bool ModelChar(WPARAM typed);
    bool ModelKeyDown(WPARAM key);
    bool ReadOnly() const;
    void Paste();
    void Copy(std::u16string_view text) const;
    // The control's selection in the part it shows, into the model.
    void TakeSelection();
    // The model's text, or its part, into the control; the control's own
    // again once nothing long is left to edit or undo.
    void Show();
    void ShowText(const std::wstring& text);

    TLongText model_; // the text while model_.Active()
    bool modelled_ = false;
    std::size_t shownFrom_ = 0; // where the part the control shows starts
};

} // namespace talvane::win32
