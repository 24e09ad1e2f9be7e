// The browser front end's C++ side: the view and the desktop as calls into
// the page's script (globalThis.talvanePage), and the functions the page
// calls with what the user does, both declared in WebFront.d.ts. Every
// component is the page's element whose id is its name in the table; what
// the window does, and what a reader is told of it, is the form's, and what
// an entry does the long-text adapter's (WebEntry.h). A box is a modal
// dialog of the page: showing it returns at once, and the form's request
// goes on when the page reports it closed; so does an action on the life
// card (WebCard.h). The program comes to a page the user may have used
// already: it starts on it as the user left it.
#include "form/Actions.h"
#include "form/ApplicationTexts.h"
#include "form/Boxes.h"
#include "form/Components.h"
#include "form/Desktop.h"
#include "form/TextUnits.h"
#include "form/UFrmMain.h"
#include "form/View.h"
#include "web/WebCard.h"
#include "web/WebEntry.h"

#include <array>
#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace talvane;

// clang-format off
EM_JS(void, PageSetCaption, (const char* id, const char* text), {
    globalThis.talvanePage.setCaption(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, PageSetHint, (const char* id, const char* text), {
    globalThis.talvanePage.setHint(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, PageSetItems, (const char* id, const char* items, int selected), {
    const lines = UTF8ToString(items);
    globalThis.talvanePage.setItems(UTF8ToString(id), lines ? lines.split('\n') : [], selected);
});
EM_JS(int, PageListPick, (const char* id), {
    return globalThis.talvanePage.listPick(UTF8ToString(id));
});
EM_JS(void, PageFocus, (const char* id), {
    globalThis.talvanePage.focus(UTF8ToString(id));
});
EM_JS(void, PageSetOffered, (const char* id, int offered), {
    globalThis.talvanePage.setOffered(UTF8ToString(id), !!offered);
});
EM_JS(void, PageSetReading, (const char* id, int shown, const char* description), {
    globalThis.talvanePage.setReading(UTF8ToString(id), !!shown, UTF8ToString(description));
});
EM_JS(void, PageShowHint, (const char* id, int shown), {
    globalThis.talvanePage.showHint(UTF8ToString(id), !!shown);
});
EM_JS(void, PageShowPicture, (const char* id, const char* file), {
    globalThis.talvanePage.showPicture(UTF8ToString(id), UTF8ToString(file));
});
EM_JS(void, PageAnnounce, (const char* text), {
    globalThis.talvanePage.announce(UTF8ToString(text));
});
EM_JS(void, PageReveal, (const char* ids), {
    globalThis.talvanePage.reveal(UTF8ToString(ids).split(' '));
});
EM_JS(void, PageShowBox, (int error, const char* title, const char* text, const char* button), {
    globalThis.talvanePage.showBox(!!error, UTF8ToString(title), UTF8ToString(text),
                                   UTF8ToString(button));
});
EM_JS(void, PageOpen, (const char* address), {
    globalThis.talvanePage.open(UTF8ToString(address));
});
EM_JS(void, PageNow, (double* parts), {
    const now = globalThis.talvanePage.now(); // [year, month, day, milliseconds of the day]
    for (let i = 0; i < 4; ++i) HEAPF64[(parts >> 3) + i] = now[i];
});
EM_JS(void, PageKeepEntry, (const char* id, const char* text), {
    globalThis.talvanePage.keepEntry(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, PageKeepResults, (const char* results), {
    globalThis.talvanePage.keepResults(UTF8ToString(results));
});
EM_JS(char*, PageDecimalSeparator, (), {
    const text = globalThis.talvanePage.decimalSeparator();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

// The page's element of a component: its id is the component's name.
const char* ElementId(TComponentId id) {
    return Component(id).Name.data(); // the table's names end in a zero
}

// A text the page handed over in memory it allocated for it.
std::string CopyAndFree(char* text) {
    std::string copy(text);
    std::free(text);
    return copy;
}

class TWebView final : public TView {
public:
    TWebView() {
        for (const TComponent& c : kComponents)
            if (c.Kind == TKind::Edit)
                entries_[Index(c.Id)] = std::make_unique<web::TWebEntry>(c.Id);
    }

    // The form whose reading of the window readers are told.
    void Attach(const TForm1& form) { form_ = &form; }

    // An entry by its component, or none.
    web::TWebEntry* Entry(TComponentId entry) { return entries_[Index(entry)].get(); }

    // While the form starts on a page the user has used: the lists are
    // shown once, as the start leaves them, and the entries keep what they
    // hold, which the page hands over after the reset that empties them.
    void Hold(bool held) {
        held_ = held;
        if (held) return;
        for (std::size_t i = 0; i < kComponentCount; ++i)
            if (std::optional<TPickList> list = std::exchange(heldLists_[i], std::nullopt))
                SetItems(static_cast<TComponentId>(i), list->Items, list->ItemIndex);
    }
    void TakeHeldEntries() {
        for (const std::unique_ptr<web::TWebEntry>& entry : entries_)
            if (entry) entry->TakeHeld();
    }

    void SetCaption(TComponentId label, const std::string& caption) override {
        PageSetCaption(ElementId(label), caption.c_str());
    }
    void SetHint(TComponentId label, const std::string& hint) override {
        PageSetHint(ElementId(label), hint.c_str());
        TellReaders(label);
    }
    // In one call, one item a line: a list's items hold no line break.
    void SetItems(TComponentId list, const std::vector<std::string>& items, int selected) override {
        if (held_) {
            heldLists_[Index(list)] = TPickList{items, selected};
            return;
        }
        std::string lines;
        for (const std::string& item : items)
            lines += (lines.empty() ? "" : "\n") + item;
        PageSetItems(ElementId(list), lines.c_str(), selected);
    }
    std::string EntryText(TComponentId entry) const override {
        return Utf8Of(entries_[Index(entry)]->Text());
    }
    void ClearEntry(TComponentId entry) override {
        if (!held_) Entry(entry)->Long().SetText({});
    }
    void SelectAll(TComponentId entry) override { Entry(entry)->Long().SelectAll(); }
    void Focus(TComponentId component) override { PageFocus(ElementId(component)); }
    void SetOffered(TComponentId label, bool offered) override {
        PageSetOffered(ElementId(label), offered);
        TellReaders(label);
    }
    void ShowHint(TComponentId label, bool shown) override {
        PageShowHint(ElementId(label), shown);
    }
    void ShowPicture(TComponentId button, TPicture picture) override {
        PageShowPicture(ElementId(button), PictureFile(picture).c_str());
    }
    void Announce(const std::string& text) override { PageAnnounce(text.c_str()); }
    // The live region emptied: nothing to read where the results were.
    void WithdrawAnnouncement() override { PageAnnounce(""); }
    // In one call, the element ids in order, a space between.
    void Reveal(const std::vector<TComponentId>& results) override {
        std::string ids;
        for (const TComponentId id : results)
            ids += (ids.empty() ? "" : " ") + std::string(ElementId(id));
        if (!ids.empty()) PageReveal(ids.c_str());
    }
    // Under the window, with the page's actions that the form offers now.
    void ShowCard(const TCard* card) override {
        if (!card) {
            web::DropCard();
            return;
        }
        std::vector<TAction> actions;
        for (const TAction& action : kPageActions)
            if (form_->Offers(action.Command)) actions.push_back(action);
        web::ShowCard(*card, actions);
    }

private:
    static std::size_t Index(TComponentId id) { return static_cast<std::size_t>(id); }

    // Whether a reader meets the label and what describes it change with
    // its offer and its hint; the form says what they are now.
    void TellReaders(TComponentId label) {
        const TReading reading = form_->Reading(label);
        PageSetReading(ElementId(label), reading.Shown, reading.Description.c_str());
    }

    const TForm1* form_ = nullptr;
    std::array<std::unique_ptr<web::TWebEntry>, kComponentCount> entries_;
    bool held_ = false;
    std::array<std::optional<TPickList>, kComponentCount> heldLists_;
};

class TWebDesktop final : public TDesktop {
public:
    void ShowWarning(const std::string& text, TClosed closed) override {
        Show(false, std::string(kWarningBoxTitle), text, std::move(closed));
    }
    void ShowError(const std::string& text, TClosed closed) override {
        // The program's file is Talvane.wasm: the application's title is its name.
        Show(true, ApplicationTitle("Talvane.wasm"), text, std::move(closed));
    }
    void OpenAddress(const std::string& address) override { PageOpen(address.c_str()); }
    TLocalTime Now() const override {
        using namespace std::chrono;
        double parts[4]{};
        PageNow(parts);
        const year_month_day date{year{static_cast<int>(parts[0])},
                                  month{static_cast<unsigned>(parts[1])},
                                  day{static_cast<unsigned>(parts[2])}};
        return {date, milliseconds{static_cast<long long>(parts[3])}};
    }
    std::string DecimalSeparator() const override {
        const std::string separator = CopyAndFree(PageDecimalSeparator());
        return separator.empty() ? "." : separator;
    }
    // The page is one stop of the browser's tab cycle.
    bool TabLeavesAtEnds() const override { return true; }

    // The card's actions, on the card the page shows (the view's last):
    // each ends when the page reports it (ActionEnded).
    void CopyCard(const std::string& text, const TCard&, TEnded ended) override {
        ended_ = std::move(ended);
        web::CopyCard(text);
    }
    void SaveCard(const TCard&, const std::string& fileName, TEnded ended) override {
        ended_ = std::move(ended);
        web::SaveCard(fileName);
    }
    void PrintCard(const TCard&, TEnded ended) override {
        ended_ = std::move(ended);
        web::PrintCard();
    }
    // Asked of a file as the share would be named today.
    bool CanShareCard() const override { return web::CanShareCard(CardFileName(Now().Date)); }
    void ShareCard(const TCard&, const std::string& fileName, TEnded ended) override {
        ended_ = std::move(ended);
        web::ShareCard(fileName);
    }

    // The page's dialog was closed.
    void Closed() {
        if (TClosed closed = std::exchange(open_, {})) closed();
    }
    void ActionEnded(TActionEnd end) {
        if (TEnded ended = std::exchange(ended_, {})) ended({end});
    }

private:
    void Show(bool error, const std::string& title, const std::string& text, TClosed closed) {
        open_ = std::move(closed);
        PageShowBox(error, title.c_str(), text.c_str(), std::string(kBoxButtonText).c_str());
    }

    TClosed open_;
    TEnded ended_;
};

// A component by its number in the table, as the page's elements carry it.
TComponentId ComponentAt(int component) {
    return static_cast<TComponentId>(component);
}

bool InTable(int component) {
    return component >= 0 && component < static_cast<int>(kComponentCount);
}

struct TWindow {
    TWindow() { View.Attach(Form); }

    // The form's reset fills the lists and empties the entries; then the
    // lists take the picks they show and the entries what the page held,
    // and only what that leaves changed reaches the page. The window was
    // shown long before: the focus stays where the user has put it.
    void Start(int focused) {
        View.Hold(true);
        Form.Created();
        std::vector<TForm1::TPick> picks;
        for (const TComponent& c : kComponents)
            if (c.Kind == TKind::ComboBox) picks.push_back({c.Id, PageListPick(ElementId(c.Id))});
        Form.TakePicks(picks);
        View.TakeHeldEntries();
        View.Hold(false);
        if (InTable(focused))
            Form.Focused(ComponentAt(focused));
        else
            Form.Showing();
    }

    TWebView View;
    TWebDesktop Desktop;
    TForm1 Form{View, Desktop};
};

std::unique_ptr<TWindow> window;

// The results over a reload, one text, their parts apart by a separator
// that none of them holds.
constexpr char kResultsSeparator = '\x1e';

std::string KeptResults(const TForm1::TShownResults& results) {
    return results.BmiMessage + kResultsSeparator + results.DieDate + kResultsSeparator +
           results.Explanation + kResultsSeparator + results.TimeLeft;
}

std::optional<TForm1::TShownResults> ResultsKept(std::string_view kept) {
    std::vector<std::string> parts(1);
    for (const char c : kept)
        if (c == kResultsSeparator)
            parts.emplace_back();
        else
            parts.back() += c;
    if (parts.size() != 4) return std::nullopt;
    return TForm1::TShownResults{parts[0], parts[1], parts[2], parts[3]};
}

TMouseButton ButtonOf(int button) {
    switch (button) { // the DOM's numbering
    case 0: return TMouseButton::Left;
    case 1: return TMouseButton::Middle;
    case 2: return TMouseButton::Right;
    default: return TMouseButton::Other;
    }
}

bool Known(int component) {
    return window && InTable(component);
}

web::TWebEntry* EntryAt(int component) {
    return Known(component) ? window->View.Entry(ComponentAt(component)) : nullptr;
}

// A key of TEditKey by its number, as the page's list of them (data-edit-keys) has it.
std::optional<TEditKey> EditKeyOf(int key) {
    if (key < static_cast<int>(TEditKey::Left) || key > static_cast<int>(TEditKey::Redo))
        return std::nullopt;
    return static_cast<TEditKey>(key);
}

std::optional<TKey> KeyOf(int key) {
    if (key < static_cast<int>(TKey::Tab) || key > static_cast<int>(TKey::Escape))
        return std::nullopt;
    return static_cast<TKey>(key);
}

} // namespace

// What the page calls: a component by its number in the table (the
// element's data-id), a mouse button by the DOM's number.
extern "C" {

// focused: the component the user has put the focus in, or -1.
EMSCRIPTEN_KEEPALIVE void TalvaneStart(int focused) {
    if (window) return;
    window = std::make_unique<TWindow>();
    window->Start(focused);
}

EMSCRIPTEN_KEEPALIVE void TalvaneMouseDown(int component, int button) {
    if (Known(component)) window->Form.MouseDown(ComponentAt(component), ButtonOf(button));
}

EMSCRIPTEN_KEEPALIVE void TalvaneMouseDoubleClick(int component, int button) {
    if (Known(component)) window->Form.MouseDoubleClick(ComponentAt(component), ButtonOf(button));
}

// touch: not 0 for a finger's release.
EMSCRIPTEN_KEEPALIVE void TalvaneMouseUp(int component, int button, int inside, int touch) {
    if (Known(component))
        window->Form.MouseUp(ComponentAt(component), ButtonOf(button), inside != 0,
                             touch ? TPointer::Touch : TPointer::Mouse);
}

EMSCRIPTEN_KEEPALIVE void TalvanePress(int component) {
    if (Known(component)) window->Form.Press(ComponentAt(component));
}

EMSCRIPTEN_KEEPALIVE void TalvanePicked(int component, int index) {
    if (Known(component)) window->Form.Picked(ComponentAt(component), index);
}

// A key (its number in the page's list of keys, in TKey's order) pressed,
// held (repeat not 0) or released on a component; 1 when the form took it.
EMSCRIPTEN_KEEPALIVE int TalvaneKeyDown(int component, int key, int repeat) {
    const auto taken = KeyOf(key);
    return Known(component) && taken &&
                   window->Form.KeyDown(ComponentAt(component), *taken,
                                        repeat ? TRepeat::Yes : TRepeat::No)
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE int TalvaneKeyUp(int component, int key) {
    const auto taken = KeyOf(key);
    return Known(component) && taken && window->Form.KeyUp(ComponentAt(component), *taken) ? 1 : 0;
}

// The focus came to a component, or (-1) left them all.
EMSCRIPTEN_KEEPALIVE void TalvaneFocused(int component) {
    if (!window) return;
    window->Form.Focused(Known(component) ? std::optional(ComponentAt(component)) : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE void TalvaneBoxClosed() {
    if (window) window->Desktop.Closed();
}

// A button under the card: the action's TCommand by its number.
EMSCRIPTEN_KEEPALIVE void TalvaneCommand(int command) {
    if (window && command >= 0 && command <= static_cast<int>(TCommand::Share))
        window->Form.Command(static_cast<TCommand>(command));
}

// The page's part of an action on the card ended: TActionEnd by its number.
EMSCRIPTEN_KEEPALIVE void TalvaneActionEnded(int end) {
    if (window && end >= 0 && end <= static_cast<int>(TActionEnd::Failed))
        window->Desktop.ActionEnded(static_cast<TActionEnd>(end));
}

// An entry's editing, with the text the page hands over where there is one
// (talvanePage.handedText); 1 where the program took it and the page leaves
// the event to it.
EMSCRIPTEN_KEEPALIVE void TalvaneEntryPaste(int component) {
    if (web::TWebEntry* entry = EntryAt(component)) entry->Paste();
}

EMSCRIPTEN_KEEPALIVE int TalvaneEntryInsert(int component) {
    web::TWebEntry* entry = EntryAt(component);
    return entry && entry->Insert() ? 1 : 0;
}

// key: its number in the page's list of editing keys; shift and control 0 or 1.
EMSCRIPTEN_KEEPALIVE int TalvaneEntryKey(int component, int key, int shift, int control) {
    web::TWebEntry* entry = EntryAt(component);
    const auto taken = EditKeyOf(key);
    return entry && taken && entry->Key(*taken, shift != 0, control != 0) ? 1 : 0;
}

// cut: 1 for a cut; the program gives the clipboard the text (talvanePage.setClipboard).
EMSCRIPTEN_KEEPALIVE int TalvaneEntryCopy(int component, int cut) {
    web::TWebEntry* entry = EntryAt(component);
    return entry && entry->Copy(cut != 0) ? 1 : 0;
}

// The input changed its text itself.
EMSCRIPTEN_KEEPALIVE void TalvaneEntryEdited(int component) {
    if (web::TWebEntry* entry = EntryAt(component)) entry->Edited();
}

// What the page keeps over a reload, handed to it: each entry's text and the results.
EMSCRIPTEN_KEEPALIVE void TalvaneKeep() {
    if (!window) return;
    for (const TComponent& c : kComponents)
        if (c.Kind == TKind::Edit)
            PageKeepEntry(ElementId(c.Id), window->View.EntryText(c.Id).c_str());
    PageKeepResults(KeptResults(window->Form.Results()).c_str());
}

// The results it kept, handed back as they were.
EMSCRIPTEN_KEEPALIVE void TalvaneShowResults() {
    if (!window) return;
    if (const auto results = ResultsKept(Utf8Of(web::HandedText())))
        window->Form.ShowResults(*results);
}

} // extern "C"
