// An entry on the classic EDIT control that takes any text and stays
// responsive. A paste keeps what the program's rule keeps (form/Entries.h:
// up to the first line break); Ctrl+A selects the whole text. The control
// lays out its whole text at every repaint, which for a pasted mebibyte
// takes seconds, so while a text longer than kLongText, or a step that
// brings one back, is the entry's, the program's model holds and edits it
// and the control shows only the part around the cursor
// (form/LongEntry.h). Its keys, copy, cut, paste and undo then do what they
// do in the other front ends.
#pragma once

#include "form/Entries.h"
#include "form/LongEntry.h"
#include "win32/WinSubclass.h"

#include <string>
#include <windows.h>

namespace talvane::win32 {

class TEntry final : public TSubclass, private TEntryControl {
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
    bool ShowsPart() const { return entry_.ShowsPart(); }
    // The whole text's selection.
    TSelection Selection() const { return entry_.Selection(); }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleModel(UINT message, WPARAM wParam, LPARAM lParam);
    bool ModelChar(WPARAM typed);
    bool ModelKeyDown(WPARAM key);
    void Paste();

    std::u16string ControlText() const override;
    TSelection ControlSelection() const override;
    void SelectInControl(TSelection selection) override;
    void ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) override;
    void ShowInControl(std::u16string_view text, TSelection selection) override;
    bool ReadOnly() const override;
    void SetClipboard(std::u16string_view text) override;

    TLongEntry entry_{*this};
};

} // namespace talvane::win32
