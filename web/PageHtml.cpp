// index.html: every component an element whose id is its name, in reading
// order, as the window stands once it is made and with what the form says a
// reader is told of it, so that the page is whole before the program
// arrives; the program then attaches to it.
#include "engine/Calendar.h"
#include "form/Boxes.h"
#include "form/Entries.h"
#include "form/Links.h"
#include "form/Loading.h"
#include "form/LongText.h"
#include "form/Readers.h"
#include "form/UFrmMain.h"
#include "web/Page.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace talvane::web {
namespace {

using enum TComponentId;

// The window as FormCreate leaves it, before a visit's date is known: its
// month and day lists are those of January 1st until the program resets
// them for the day it runs on; and what the form says a reader is told of it.
struct TStartState {
    std::array<TPickList, kComponentCount> Lists;
    std::array<std::string, kComponentCount> Captions;
    std::array<bool, kComponentCount> Offered;
    std::array<TReading, kComponentCount> Readings;
};

class TStartView final : public TView {
public:
    explicit TStartView(TStartState& state) : state_(state) {
        for (const TComponent& c : kComponents) {
            state_.Captions[Index(c.Id)] = std::string(c.Caption);
            state_.Offered[Index(c.Id)] = true;
        }
    }
    void SetCaption(TComponentId label, const std::string& caption) override {
        state_.Captions[Index(label)] = caption;
    }
    void SetHint(TComponentId, const std::string&) override {}
    void SetItems(TComponentId list, const std::vector<std::string>& items, int selected) override {
        state_.Lists[Index(list)] = {items, selected};
    }
    std::string EntryText(TComponentId) const override { return {}; }
    void ClearEntry(TComponentId) override {}
    void SelectAll(TComponentId) override {}
    void Focus(TComponentId) override {}
    void SetOffered(TComponentId label, bool offered) override {
        state_.Offered[Index(label)] = offered;
    }
    void ShowHint(TComponentId, bool) override {}
    void ShowPicture(TComponentId, TPicture) override {}
    void Announce(const std::string&) override {}
    void WithdrawAnnouncement() override {}
    void Reveal(const std::vector<TComponentId>&) override {}

private:
    static std::size_t Index(TComponentId id) { return static_cast<std::size_t>(id); }
    TStartState& state_;
};

class TStartDesktop final : public TDesktop {
public:
    void ShowWarning(const std::string&, TClosed closed) override { closed(); }
    void ShowError(const std::string& text, TClosed) override { throw std::runtime_error(text); }
    void OpenAddress(const std::string&) override {}
    TLocalTime Now() const override {
        using namespace std::chrono;
        return {year{2000} / January / 1, hours{12}};
    }
    std::string DecimalSeparator() const override { return "."; }
};

const TStartState& Start() {
    static const TStartState state = [] {
        TStartState made;
        TStartView view(made);
        TStartDesktop desktop;
        TForm1 form(view, desktop);
        form.Created();
        for (const TComponent& c : kComponents)
            made.Readings[static_cast<std::size_t>(c.Id)] = form.Reading(c.Id);
        return made;
    }();
    return state;
}

// The drawing at 1× and 2×, as AVIF where the browser reads it (a ninth of
// the JPEG's size, as close to the drawing), else as the JPEG.
std::string Picture(TPicture picture, std::string_view attributes = {}) {
    const std::string file = PictureFile(picture, 1);
    const auto set = [picture](std::string_view format) {
        const auto as = [format](std::string name) {
            return Published(name.replace(name.rfind('.') + 1, std::string::npos, format));
        };
        return as(PictureFile(picture, 1)) + " 1x, " + as(PictureFile(picture, 2)) + " 2x";
    };
    return "<picture><source type=\"image/avif\" srcset=\"" + set("avif") +
           "\"><img alt=\"\" data-file=\"" + file + "\"" + std::string(attributes) + " src=\"" +
           Published(file) + "\" srcset=\"" + set("jpg") + "\"></picture>";
}

std::string DescriptionId(const TComponent& c) {
    return std::string(c.Name) + "-description";
}

const TReading& ReadingAtStart(const TComponent& c) {
    return Start().Readings[static_cast<std::size_t>(c.Id)];
}

// Common attributes: the id, the component's number for the script, and
// what assistive technology reads beyond the element's own role and text:
// a label's text is its name, any other element is named by the form.
std::string Attributes(const TComponent& c) {
    const TReading& reading = ReadingAtStart(c);
    std::string out = " id=\"" + std::string(c.Name) + "\" data-id=\"" +
                      std::to_string(static_cast<int>(c.Id)) + "\"";
    if (c.Kind != TKind::Label && !reading.Name.empty())
        out += " aria-label=\"" + Escaped(reading.Name) + "\"";
    if (!reading.Description.empty()) out += " aria-describedby=\"" + DescriptionId(c) + "\"";
    return out;
}

// Characters as numeric references: they pass an attribute's value as they
// are, where the parser would make a CR of a CR LF into LF.
std::string CharacterReferences(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
    return out;
}

// Names in the order of their enum's values: the page hands the program
// one by its place in the list.
template <class Key, std::size_t N>
std::string InOrder(const std::pair<Key, std::string_view> (&names)[N]) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(names[i].first) != i)
            throw std::logic_error("names out of order");
        out += (i ? " " : "") + std::string(names[i].second);
    }
    return out;
}

// The keys the form answers, by the names the page gives the DOM's keys
// (Shift+Tab is BackTab, " " is Space), in TKey's order.
std::string KeyNames() {
    const std::pair<TKey, std::string_view> names[] = {
        {TKey::Tab, "Tab"},     {TKey::BackTab, "BackTab"}, {TKey::Enter, "Enter"},
        {TKey::Space, "Space"}, {TKey::Escape, "Escape"},
    };
    return InOrder(names);
}

// The editing keys a long text's model takes, in TEditKey's order.
std::string EditKeyNames() {
    using enum TEditKey;
    const std::pair<TEditKey, std::string_view> names[] = {
        {Left, "Left"},           {Right, "Right"},   {Home, "Home"},           {End, "End"},
        {Backspace, "Backspace"}, {Delete, "Delete"}, {SelectAll, "SelectAll"}, {Undo, "Undo"},
        {Redo, "Redo"},
    };
    return InOrder(names);
}

std::string Options(const TPickList& list) {
    std::string out;
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        out += std::string("<option") + (static_cast<int>(i) == list.ItemIndex ? " selected" : "") +
               ">" + Escaped(list.Items[i]) + "</option>";
    return out;
}

std::string Element(const TComponent& c) {
    const std::size_t i = static_cast<std::size_t>(c.Id);
    const std::string attributes = Attributes(c);
    const std::string caption = Escaped(Start().Captions[i]);
    const bool offered = Start().Offered[i];
    const TReading& reading = ReadingAtStart(c);
    const std::string hidden = reading.Shown ? "" : " aria-hidden=\"true\"";
    switch (c.Kind) {
    case TKind::Image:
        // Not offered until the program that presses it is there; its name
        // shows under the picture, where the picture is missing.
        if (c.Role == TRole::PushButton)
            return "<button type=\"button\" class=\"button\" aria-disabled=\"true\"" + attributes +
                   "><span class=\"name\" aria-hidden=\"true\">" + Escaped(c.AccessibleName) +
                   "</span>" + Picture(c.Picture) + "</button>";
        if (!c.Visible) return "<div hidden" + attributes + ">" + Picture(c.Picture) + "</div>";
        // The first thing the page paints.
        return "<div class=\"image\"" + attributes + hidden + ">" +
               Picture(c.Picture, " fetchpriority=\"high\"") + "</div>";
    case TKind::Label: {
        std::string classes = "label";
        if (c.Sizing == TSizing::FixedCentred) classes += " centred";
        if (c.Role == TRole::Link) {
            // A link a browser knows as one: a middle click or its menu opens it in a new tab.
            const std::string address = Escaped(LinkAddress(c.Id));
            return "<a class=\"" + classes + " link\" data-href=\"" + address + "\"" +
                   (offered ? " href=\"" + address + "\"" : "") + hidden +
                   " target=\"_blank\" rel=\"noopener noreferrer\"" + attributes + ">" + caption +
                   "</a>";
        }
        // A paragraph drawn as several lines is read once, whole, on its
        // first line; the lines are what the eye sees.
        if (!reading.Name.empty() && reading.Name != Start().Captions[i])
            return "<p class=\"" + classes + "\"" + attributes + "><span aria-hidden=\"true\">" +
                   caption + "</span><span class=\"unseen\">" + Escaped(reading.Name) +
                   "</span></p>";
        const std::string stop = c.TabOrder >= 0 && offered ? " tabindex=\"0\"" : "";
        return "<span class=\"" + classes + "\"" + stop + hidden + attributes + ">" + caption +
               "</span>";
    }
    case TKind::ComboBox:
        // The field round it draws the classic border and arrow.
        return "<span class=\"list\" id=\"" + std::string(c.Name) + "-field\"><select" +
               attributes + ">" + Options(Start().Lists[i]) + "</select></span>";
    case TKind::Edit:
        // Until the page's script runs, the browser itself keeps the input
        // from holding a long text (a paste of 10 MB would take it seconds
        // to lay out, at every key after): it takes what fits.
        return "<input type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
               "spellcheck=\"false\" maxlength=\"" +
               std::to_string(kLongEntry) + "\"" + attributes + ">";
    }
    return {};
}

// What the page says of itself to search engines: the notice, whole, as a reader hears it.
std::string Description() {
    return ReadingAtStart(Component(Label10)).Name;
}

// What the site is: its version and, for a release, the commit it is made from.
std::string Generator() {
    std::string text = std::string("Talvane ") + TALVANE_VERSION;
    if (const std::string_view commit = TALVANE_SOURCE_COMMIT; !commit.empty())
        text += " (commit " + std::string(commit) + ")";
    return text;
}

void Head(std::ostream& out) {
    out << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        // Nothing from elsewhere, no script but the site's files (the card's
        // picture is made in the page, a blob). The server sends the same,
        // and that it may not be framed.
        << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
           "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' blob:; "
           "font-src 'self' data:; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
           "object-src 'none'; base-uri 'none'; form-action 'none'\">\n"
        << "<meta name=\"referrer\" content=\"no-referrer\">\n"
        << "<title>" << Escaped(kForm.Caption) << "</title>\n"
        << "<meta name=\"description\" content=\"" << Escaped(Description()) << "\">\n"
        << "<meta name=\"generator\" content=\"" << Escaped(Generator()) << "\">\n"
        << "<link rel=\"manifest\" href=\"" << Published("manifest.webmanifest") << "\">\n"
        << "<link rel=\"icon\" href=\"" << Published(IconFile(kIconSize)) << "\" sizes=\""
        << kIconSize << "x" << kIconSize << "\">\n"
        << "<link rel=\"apple-touch-icon\" href=\"" << Published(IconFile(2 * kIconSize)) << "\">\n"
        << "<link rel=\"stylesheet\" href=\"" << Published("talvane.css") << "\">\n";
    // The fonts are not preloaded: chromium holds the first paint back for a
    // preloaded font (+90 ms here), where swap shows the text at once.
    out << "<script src=\"" << Published("Talvane.js") << "\" defer></script>\n"
        << "<script src=\"" << Published("page.js") << "\" defer></script>\n"
        << "</head>\n";
}

} // namespace

void PageHtml(std::ostream& out) {
    Head(out);
    const TComponent& background = Component(imgMain);
    // The keys the form answers, the long-entry rule and its editing keys,
    // the module's file and how long it may take.
    out << "<body>\n<main id=\"" << kForm.Name << "\" class=\"form\" data-keys=\"" << KeyNames()
        << "\" data-edit-keys=\"" << EditKeyNames() << "\" data-long-entry=\"" << kLongEntry
        << "\" data-shown-around=\"" << kShownAroundCursor << "\" data-line-breaks=\""
        << CharacterReferences(kLineBreaks) << "\" data-module=\"" << Published("Talvane.wasm")
        << "\" data-load-limit=\"" << std::chrono::milliseconds(kLoadLimit).count()
        << "\" aria-busy=\"true\">\n"
        // The window's caption, for those who cannot see it drawn.
        << "<h1 class=\"unseen\">" << Escaped(kForm.Caption) << "</h1>\n"
        << Element(background)
        << "\n"
        // The background's right half, shown on its own only in the narrow layout.
        << "<div class=\"image\" id=\"" << background.Name << "-right\" aria-hidden=\"true\">"
        << Picture(background.Picture) << "</div>\n";
    // In the order a reader walks the window, then every component no
    // reader meets (the hidden pictures, the button states: never shown,
    // loaded with the page so that the first press shows its picture at once).
    std::array<bool, kComponentCount> written{};
    written[static_cast<std::size_t>(imgMain)] = true;
    for (const TComponentId id : kReadingOrder) {
        out << Element(Component(id)) << "\n";
        written[static_cast<std::size_t>(id)] = true;
    }
    for (const TComponent& c : kComponents)
        if (!written[static_cast<std::size_t>(c.Id)]) out << Element(c) << "\n";
    // Until the program is there, if it cannot come, and if the page
    // cannot be kept for use offline; then what a calculation announces,
    // for readers only. Live regions without the status role, which Orca
    // calls a status bar wherever a reader meets it. Without the page's
    // script, what it says when the program cannot come shows after the
    // same limit (the styles); without any script, it says so.
    out << "<p id=\"status\" class=\"status\" aria-live=\"polite\" data-failed=\""
        << Escaped(kLoadFailedText) << "\" data-offline-failed=\"" << Escaped(kOfflineFailedText)
        << "\">" << Escaped(kLoadingText) << "</p>\n"
        << "<p class=\"status late\">" << Escaped(kLoadFailedText) << "</p>\n"
        << "<noscript><p class=\"status noscript\">" << Escaped(kNoScriptText)
        << "</p></noscript>\n"
        << "<div id=\"announcement\" class=\"unseen\" aria-live=\"polite\"></div>\n</main>\n"
        // The life card, once a calculation makes one, beside the window's
        // results: its picture a stop, so that a reader meets it, then its
        // buttons; its script comes with it.
        << "<aside id=\"card\" class=\"card\" hidden data-script=\"" << Published("card.js")
        << "\"><img id=\"card-picture\" alt=\"\" tabindex=\"0\"><div id=\"card-actions\" "
           "class=\"card-actions\"></div></aside>\n<div hidden>\n";
    for (const TComponent& c : kComponents)
        if (const TReading& reading = ReadingAtStart(c); !reading.Description.empty())
            out << "<span id=\"" << DescriptionId(c) << "\">" << Escaped(reading.Description)
                << "</span>\n";
    out << "</div>\n"
        // A dialog named by its title and described by its text, which a
        // reader says as the focus comes to its button; over a backdrop that
        // takes the pointer. Not an alert dialog: Orca in chromium says an
        // alert a second time as it comes into the page.
        << "<div id=\"box-backdrop\" class=\"backdrop\" hidden></div>\n"
        << "<dialog id=\"box\" aria-labelledby=\"box-title\" aria-describedby=\"box-text\">\n"
        << "<div id=\"box-title\" class=\"box-title\"></div>\n"
        << "<div class=\"box-body\"><span id=\"box-icon\" class=\"box-icon\" aria-hidden=\"true\">"
           "</span><p id=\"box-text\"></p></div>\n"
        << "<div class=\"box-buttons\"><button id=\"box-ok\" type=\"button\">"
        << Escaped(kBoxButtonText) << "</button></div>\n</dialog>\n"
        << "</body>\n</html>\n";
}

} // namespace talvane::web
