#include "web/WebEntry.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>

namespace talvane::web {
namespace {

// The texts the page gives: the input's own, what it held before the
// program came, and what it hands over with a call (a paste's, a commit's).
enum class TPageText { Input, Held, Handed };

// A page's text comes over as UTF-16 in memory it allocates, its length in
// units beside it; one goes to the page as the units it reads.
// clang-format off
EM_JS(char16_t*, PageText, (int which, const char* id, int* units), {
    const text = which === 0 ? globalThis.talvanePage.inputText(UTF8ToString(id))
               : which === 1 ? globalThis.talvanePage.heldText(UTF8ToString(id))
               : globalThis.talvanePage.handedText();
    const copy = _malloc(2 * text.length + 2);
    HEAP32[units >> 2] = stringToUTF16(text, copy, 2 * text.length + 2) / 2;
    return copy;
});
// The input's selection, or the one the page held, as anchor and caret.
EM_JS(void, PageSelection, (int held, const char* id, int* selection), {
    const [anchor, caret] = held ? globalThis.talvanePage.heldSelection(UTF8ToString(id))
                                 : globalThis.talvanePage.inputSelection(UTF8ToString(id));
    HEAP32[selection >> 2] = anchor;
    HEAP32[(selection >> 2) + 1] = caret;
});
EM_JS(void, PageSelectInInput, (const char* id, int anchor, int caret), {
    globalThis.talvanePage.selectInInput(UTF8ToString(id), anchor, caret);
});
// An input shows at most kLongEntry units: few enough to pass as arguments.
EM_JS(void, PageReplaceInInput, (const char* id, int start, int end, const char16_t* text, int units), {
    globalThis.talvanePage.replaceInInput(UTF8ToString(id), start, end,
                                          String.fromCharCode(...HEAPU16.subarray(text >> 1, (text >> 1) + units)));
});
EM_JS(void, PageShowInInput, (const char* id, const char16_t* text, int units, int anchor, int caret), {
    globalThis.talvanePage.showInInput(UTF8ToString(id),
                                       String.fromCharCode(...HEAPU16.subarray(text >> 1, (text >> 1) + units)),
                                       anchor, caret);
});
// A copy can be the whole 10 MB: in pieces.
EM_JS(void, PageSetClipboard, (const char16_t* text, int units), {
    let copied = "";
    for (let at = 0; at < units; at += 8192)
        copied += String.fromCharCode(...HEAPU16.subarray((text >> 1) + at, (text >> 1) + Math.min(units, at + 8192)));
    globalThis.talvanePage.setClipboard(copied);
});
// clang-format on

std::u16string TextFromPage(TPageText which, const char* id = nullptr) {
    int units = 0;
    char16_t* text = PageText(static_cast<int>(which), id, &units);
    std::u16string copy(text, static_cast<std::size_t>(units));
    std::free(text);
    return copy;
}

TSelection SelectionFromPage(bool held, const char* id) {
    int offsets[2]{};
    PageSelection(held ? 1 : 0, id, offsets);
    return {static_cast<std::size_t>(std::max(offsets[0], 0)),
            static_cast<std::size_t>(std::max(offsets[1], 0))};
}

int Offset(std::size_t offset) {
    return static_cast<int>(offset);
}

int Units(std::u16string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

std::u16string HandedText() {
    return TextFromPage(TPageText::Handed);
}

// The page's element of a component: its id is the component's name.
TWebEntry::TWebEntry(TComponentId entry) : id_(Component(entry).Name.data()) {}

std::u16string TWebEntry::Text() const {
    return entry_.Modelled() ? entry_.Model().Text() : ControlText();
}

void TWebEntry::TakeHeld() {
    entry_.SetText(TextFromPage(TPageText::Held, id_), SelectionFromPage(true, id_));
}

// The page gives no event for a click or a drag in the input: the
// selection is taken as each edit comes, as the part shown left it.
void TWebEntry::FollowPointer() {
    if (entry_.Modelled()) entry_.TakeSelection();
}

void TWebEntry::Paste() {
    FollowPointer();
    entry_.Paste(HandedText());
}

bool TWebEntry::Insert() {
    FollowPointer();
    return entry_.Insert(HandedText());
}

bool TWebEntry::Key(TEditKey key, bool shift, bool control) {
    if (!entry_.Modelled()) return false;
    FollowPointer();
    entry_.Key(key, shift, control);
    return true;
}

bool TWebEntry::Copy(bool cut) {
    if (!entry_.Modelled()) return false;
    FollowPointer();
    if (cut)
        entry_.Cut();
    else
        entry_.Copy();
    return true;
}

void TWebEntry::Edited() {
    entry_.Edited();
}

std::u16string TWebEntry::ControlText() const {
    return TextFromPage(TPageText::Input, id_);
}

TSelection TWebEntry::ControlSelection() const {
    return SelectionFromPage(false, id_);
}

void TWebEntry::SelectInControl(TSelection selection) {
    PageSelectInInput(id_, Offset(selection.Anchor), Offset(selection.Caret));
}

void TWebEntry::ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) {
    PageReplaceInInput(id_, Offset(start), Offset(end), text.data(), Units(text));
}

void TWebEntry::ShowInControl(std::u16string_view text, TSelection selection) {
    PageShowInInput(id_, text.data(), Units(text), Offset(selection.Anchor),
                    Offset(selection.Caret));
}

void TWebEntry::SetClipboard(std::u16string_view text) {
    PageSetClipboard(text.data(), Units(text));
}

} // namespace talvane::web
