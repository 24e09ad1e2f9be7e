// An entry of the page for the long-text model's adapter (form/LongEntry.h):
// the page's input as its control, read and written through the page's
// functions (talvanePage, WebFront.d.ts), and what the page forwards of the
// user's editing. What the entry does is TLongEntry's; this only carries
// it, and takes the texts the page hands over (a paste's, a commit's).
#pragma once

#include "form/Components.h"
#include "form/LongEntry.h"

#include <string>

namespace talvane::web {

class TWebEntry final : public TEntryControl {
public:
    explicit TWebEntry(TComponentId entry);

    // The whole text, whether the model or the input holds it.
    std::u16string Text() const;
    TLongEntry& Long() { return entry_; }

    // Before the program came the page held the entry's text as plain text
    // with its selection: the model takes it, and the input is left as it
    // is where it shows it already.
    void TakeHeld();

    // What the page forwards while the program is there; true where the
    // page then leaves the event to the program.
    void Paste();
    bool Insert();
    bool Key(TEditKey key, bool shift, bool control);
    bool Copy(bool cut);
    void Edited();

    // TEntryControl, on the page's input.
    std::u16string ControlText() const override;
    TSelection ControlSelection() const override;
    void SelectInControl(TSelection selection) override;
    void ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) override;
    void ShowInControl(std::u16string_view text, TSelection selection) override;
    bool ReadOnly() const override { return false; }
    void SetClipboard(std::u16string_view text) override;

private:
    // Where the user's last click or drag left the input's cursor, into
    // the model before it acts.
    void FollowPointer();

    const char* id_;
    TLongEntry entry_{*this};
};

// The text the page hands over with its call (talvanePage.handedText).
std::u16string HandedText();

} // namespace talvane::web
