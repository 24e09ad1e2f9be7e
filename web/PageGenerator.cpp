// page_generator: the parts of the site made from the component table at
// build time, so that the window paints before the program arrives.
//   page_generator html        index.html: every component an element whose
//                              id is its name, in reading order
//   page_generator css         talvane.css: places, fonts, colours, cursors
//   page_generator characters  every character the program can show, for
//                              the fonts' subsets
//   page_generator manifest    manifest.webmanifest
// Run under node by the build (web/CMakeLists.txt).
#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/Components.h"
#include "form/Settings.h"
#include "form/UFrmMain.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace talvane;
using enum TComponentId;

// Text for HTML content and attribute values.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Rem(int pixels) {
    return std::to_string(pixels) + "rem";
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

// The web font of a face: 宋体 where the system has it, else the subset of
// its stand-in shipped with the site (an installed stand-in is not asked
// for: the subset draws alike everywhere, outlines only).
std::string FontFamily(TFace face) {
    return face == TFace::Song ? "TalvaneSong" : "TalvaneSans";
}

std::string SourceSet(TPicture picture) {
    return PictureFile(picture, 1) + " 1x, " + PictureFile(picture, 2) + " 2x";
}

std::string Picture(TPicture picture, std::string_view attributes = {}) {
    return "<img alt=\"\"" + std::string(attributes) + " src=\"" + PictureFile(picture, 1) +
           "\" srcset=\"" + SourceSet(picture) + "\">";
}

std::string DescriptionId(const TComponent& c) {
    return std::string(c.Name) + "-description";
}

// Common attributes: the id, the component's number for the script, and
// what assistive technology reads beyond the element's own role and text.
std::string Attributes(const TComponent& c) {
    std::string out = " id=\"" + std::string(c.Name) + "\" data-id=\"" +
                      std::to_string(static_cast<int>(c.Id)) + "\"";
    if (!c.AccessibleName.empty()) out += " aria-label=\"" + Escaped(c.AccessibleName) + "\"";
    if (!c.AccessibleDescription.empty()) out += " aria-describedby=\"" + DescriptionId(c) + "\"";
    if (c.Announced) out += " aria-live=\"polite\"";
    return out;
}

// The keys the form answers, as the DOM names them, in TKey's order: the
// page hands the form a key by its place in this list.
std::string KeyNames() {
    const std::pair<TKey, std::string_view> names[] = {
        {TKey::Tab, "Tab"},     {TKey::BackTab, "BackTab"}, {TKey::Enter, "Enter"},
        {TKey::Space, "Space"}, {TKey::Escape, "Escape"},
    };
    std::string out;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (static_cast<std::size_t>(names[i].first) != i) throw std::logic_error("TKey order");
        out += (i ? " " : "") + std::string(names[i].second);
    }
    return out;
}

// A label that acts but shows no text is no target: no link, no stop.
bool Offered(const TComponent& c) {
    return OfferedWith(c, c.Caption);
}

std::string Element(const TComponent& c) {
    const std::string attributes = Attributes(c);
    switch (c.Kind) {
    case TKind::Image:
        if (c.Role == TRole::PushButton)
            return "<button type=\"button\" class=\"button\"" + attributes + ">" +
                   Picture(c.Picture) + "</button>";
        // The first thing the page paints.
        return "<div class=\"image\"" + attributes + " aria-hidden=\"true\">" +
               Picture(c.Picture, " fetchpriority=\"high\"") + "</div>";
    case TKind::Label: {
        std::string classes = "label";
        if (c.Sizing == TSizing::FixedCentred) classes += " centred";
        if (c.Role == TRole::Link) {
            // A link a browser knows as one: a middle click or its menu opens it in a new tab.
            const std::string address = Escaped(LinkAddress(c.Id));
            return "<a class=\"" + classes + " link\" data-href=\"" + address + "\"" +
                   (Offered(c) ? " href=\"" + address + "\"" : "") +
                   " target=\"_blank\" rel=\"noopener noreferrer\"" + attributes + ">" +
                   Escaped(c.Caption) + "</a>";
        }
        const std::string stop = c.TabOrder >= 0 && Offered(c) ? " tabindex=\"0\"" : "";
        return "<span class=\"" + classes + "\"" + stop + attributes + ">" + Escaped(c.Caption) +
               "</span>";
    }
    case TKind::ComboBox:
        // The field round it draws the classic border and arrow.
        return "<span class=\"list\" id=\"" + std::string(c.Name) + "-field\"><select" +
               attributes + "></select></span>";
    case TKind::Edit:
        return "<input type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
               "spellcheck=\"false\"" +
               attributes + ">";
    }
    return {};
}

// Where the background picture lies: the window's margins are not part of
// either half of the narrow layout.
TRect BackgroundArea() {
    const TComponent& background = Component(TComponentId::imgMain);
    const TSize size = PictureSize(background.Picture);
    return {background.Bounds.Left, background.Bounds.Top, size.Width, size.Height};
}

// The narrow layout: the background's left half (the inputs) above its
// right half (the results), each as wide as the left one; every component
// keeps its place within its half.
struct TFold {
    int Width, Height; // of one half

    static TFold Of() {
        const TRect area = BackgroundArea();
        return {kForm.FoldAt - area.Left, area.Height};
    }
    bool Right(const TRect& r) const { return r.Left >= kForm.FoldAt; }
    int Left(const TRect& r) const {
        return r.Left - (Right(r) ? kForm.FoldAt : BackgroundArea().Left);
    }
    int Top(const TRect& r) const { return r.Top - BackgroundArea().Top + (Right(r) ? Height : 0); }
};

void Html(std::ostream& out) {
    out << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        // Nothing from elsewhere, no script but the site's files.
        << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
           "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
           "font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
           "object-src 'none'; base-uri 'none'; form-action 'none'\">\n"
        << "<meta name=\"referrer\" content=\"no-referrer\">\n"
        << "<title>" << Escaped(kForm.Caption) << "</title>\n"
        << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
        << "<link rel=\"icon\" href=\"talvane-72.png\" sizes=\"72x72\">\n"
        << "<link rel=\"apple-touch-icon\" href=\"talvane-144.png\">\n"
        << "<link rel=\"stylesheet\" href=\"talvane.css\">\n"
        << "<script src=\"Talvane.js\" defer></script>\n"
        << "<script src=\"page.js\" defer></script>\n"
        << "</head>\n<body>\n<main id=\"" << kForm.Name << "\" class=\"form\" data-keys=\""
        << KeyNames()
        << "\">\n"
        // The window's caption, for those who cannot see it drawn.
        << "<h1 class=\"caption\">" << Escaped(kForm.Caption) << "</h1>\n"
        << Element(Component(imgMain))
        << "\n"
        // The background's right half, shown on its own only in the narrow layout.
        << "<div class=\"image\" id=\"" << Component(imgMain).Name
        << "-right\" aria-hidden=\"true\">" << Picture(Component(imgMain).Picture) << "</div>\n";
    for (const TComponentId id : kReadingOrder)
        out << Element(Component(id)) << "\n";
    // The hidden pictures (the button states): never shown, loaded with the
    // page so that the first press shows its picture at once.
    for (const TComponent& c : kComponents)
        if (!c.Visible)
            out << "<div hidden" << Attributes(c) << ">" << Picture(c.Picture) << "</div>\n";
    out << "</main>\n<div hidden>\n";
    for (const TComponent& c : kComponents)
        if (!c.AccessibleDescription.empty())
            out << "<span id=\"" << DescriptionId(c) << "\">" << Escaped(c.AccessibleDescription)
                << "</span>\n";
    out << "</div>\n"
        << "<dialog id=\"box\" aria-labelledby=\"box-title\" aria-describedby=\"box-text\">\n"
        << "<div id=\"box-title\" class=\"box-title\"></div>\n"
        << "<div class=\"box-body\"><span id=\"box-icon\" class=\"box-icon\" aria-hidden=\"true\">"
           "</span><p id=\"box-text\"></p></div>\n"
        << "<div class=\"box-buttons\"><button id=\"box-ok\" type=\"button\" autofocus>"
        << Escaped(kBoxButtonText) << "</button></div>\n</dialog>\n"
        << "</body>\n</html>\n";
}

// A phone's smallest legible text, in CSS pixels; and the entries' and
// lists' text, below which WebKit zooms the page in when one takes the focus.
constexpr int kLegible = 12;
constexpr int kNoFocusZoom = 16;

// Where a smallest size in CSS pixels is given, the text never gets smaller.
std::string Font(const TFontSpec& font, int smallest = 0) {
    const std::string size =
        smallest ? "max(" + std::to_string(smallest) + "px, " + Rem(font.PixelHeight()) + ")"
                 : Rem(font.PixelHeight());
    std::string out = "font-family: " + FontFamily(font.Face) + "; font-size: " + size + ";";
    if (font.Bold) out += " font-weight: bold;";
    if (!font.Color.System) out += " color: " + Hex(font.Color.Rgb) + ";";
    return out;
}

// The smallest text the window shows, which the narrow layout keeps legible.
int SmallestText() {
    int smallest = std::numeric_limits<int>::max();
    for (const TComponent& c : kComponents)
        if (c.Visible && c.Kind != TKind::Image)
            smallest = std::min(smallest, c.Font.PixelHeight());
    return smallest;
}

std::string Place(int left, int top) {
    return "left: " + Rem(left) + "; top: " + Rem(top) + ";";
}

void Css(std::ostream& out) {
    // One rem is one pixel of the window, never fewer: a browser's zoom
    // enlarges it, and a narrower screen folds it (below).
    out << "html { font-size: 1px; -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }\n"
        << "body { margin: 0; background: " << Hex(kForm.Color.Rgb) << "; }\n";
    out << "@font-face { font-family: TalvaneSong; src: local(\"SimSun\"), local(\""
        << DesignFaceName(TFace::Song) << "\"), url(\"fonts/song.woff2\") format(\"woff2\"); }\n"
        << "@font-face { font-family: TalvaneSans; src: url(\"fonts/sans.woff2\") "
           "format(\"woff2\"); }\n";
    out << ".form { position: relative; width: " << Rem(kForm.ClientWidth)
        << "; height: " << Rem(kForm.ClientHeight) << "; margin: 0 auto; overflow: hidden; "
        << "background: " << Hex(kForm.Color.Rgb) << "; color: #000; cursor: default; "
        << "user-select: none; -webkit-user-select: none; touch-action: manipulation; }\n"
        << ".form > * { position: absolute; box-sizing: border-box; margin: 0; }\n"
        << ".caption { width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); "
           "white-space: nowrap; }\n"
        << ".image, .button { overflow: hidden; padding: 0; border: 0; background: none; }\n"
        << ".image img, .button img { display: block; }\n"
        << ".button img[hidden] { display: none; }\n"
        << ".label { white-space: pre; line-height: normal; text-decoration: none; }\n"
        << ".label:empty::before { content: \" \"; }\n"
        << ".centred { display: flex; justify-content: center; overflow: hidden; }\n"
        << ".link { cursor: pointer; }\n"
        // The classic sunken field; a list's arrow button drawn over its right end.
        << ".list { display: block; }\n"
        << ".list select, input { box-sizing: border-box; width: 100%; height: 100%; margin: 0; "
           "border: 2rem inset #D4D0C8; border-radius: 0; background: #FFF; color: #000; "
           "padding: 0 2rem; font: inherit; -webkit-appearance: none; appearance: none; }\n"
        << ".list select { padding-right: 19rem; }\n"
        << ".list::before, .list::after { content: \"\"; position: absolute; pointer-events: none; "
           "}\n"
        << ".list::before { right: 2rem; top: 2rem; bottom: 2rem; width: 16rem; "
           "box-sizing: border-box; background: #D4D0C8; border: 2rem outset #D4D0C8; }\n"
        << ".list::after { right: 6rem; top: calc(50% - 2rem); width: 8rem; height: 4rem; "
           "background: #000; clip-path: polygon(0 0, 100% 0, 50% 100%); }\n"
        << "input { user-select: text; -webkit-user-select: text; }\n"
        // Where the keyboard is: a dark ring with a light one round it shows
        // on every colour of the window, and stays in forced colours.
        << ".form :focus { outline: none; }\n"
        << ".form :focus-visible { outline: max(2px, 2rem) solid #000; outline-offset: 1rem; "
           "box-shadow: 0 0 0 max(4px, 4rem) #FFF; }\n"
        << ".list select:focus-visible { background: #0A246A; color: #FFF; }\n"
        << ".hint { z-index: 1; padding: 2rem 4rem; border: 1px solid #000; background: #FFFFE1; "
           "color: #000; white-space: pre; pointer-events: none; "
        << Font(kHintFont) << " font-size: max(" << kLegible << "px, "
        << Rem(kHintFont.PixelHeight()) << "); }\n";
    const TFold fold = TFold::Of();
    out << "#" << Component(imgMain).Name << "-right { display: none; }\n";
    for (const TComponent& c : kComponents) {
        if (c.Kind == TKind::ComboBox) {
            out << "#" << c.Name << " { " << Font(c.Font, kNoFocusZoom) << " }\n";
            continue;
        }
        out << "#" << c.Name << " { " << Place(c.Bounds.Left, c.Bounds.Top);
        const bool sized = c.Kind != TKind::Label || c.Sizing == TSizing::FixedCentred;
        if (sized)
            out << " width: " << Rem(c.Bounds.Width) << "; height: " << Rem(c.Bounds.Height) << ";";
        if (c.Kind != TKind::Image)
            out << " " << Font(c.Font, c.Kind == TKind::Edit ? kNoFocusZoom : 0);
        if (c.Cursor == TCursor::HandPoint) out << " cursor: pointer;";
        out << " }\n";
        if (c.Kind == TKind::Image) {
            const TSize size = PictureSize(c.Picture);
            out << "#" << c.Name << " img { width: " << Rem(size.Width)
                << "; height: " << Rem(size.Height) << "; }\n";
        }
    }
    // A list's field takes the place; the list fills it.
    for (const TComponent& c : kComponents)
        if (c.Kind == TKind::ComboBox)
            out << "#" << c.Name << "-field { " << Place(c.Bounds.Left, c.Bounds.Top)
                << " width: " << Rem(c.Bounds.Width) << "; height: " << Rem(c.Bounds.Height)
                << "; }\n";

    // Narrower than the window: folded at the seam of its halves, each as
    // wide as the screen, but never so small that its text falls under the
    // legible size; what then passes the right edge is background.
    const TRect area = BackgroundArea();
    out << "@media (max-width: " << kForm.ClientWidth - 1 << ".98px) {\n"
        << "html { font-size: max(calc(100vw / " << fold.Width << "), "
        << static_cast<double>(kLegible) / SmallestText() << "px); overflow-x: hidden; }\n"
        << ".form { width: min(" << Rem(fold.Width) << ", 100%); height: " << Rem(2 * fold.Height)
        << "; margin: 0; }\n"
        << "#" << Component(imgMain).Name << " { left: 0; top: 0; width: " << Rem(fold.Width)
        << "; height: " << Rem(fold.Height) << "; }\n"
        << "#" << Component(imgMain).Name
        << "-right { display: block; left: 0; top: " << Rem(fold.Height)
        << "; width: " << Rem(fold.Width) << "; height: " << Rem(fold.Height) << "; }\n"
        << "#" << Component(imgMain).Name
        << "-right img { margin-left: " << Rem(area.Left - kForm.FoldAt)
        << "; width: " << Rem(area.Width) << "; height: " << Rem(area.Height) << "; }\n";
    for (const TComponent& c : kComponents) {
        if (!c.Visible || c.Id == TComponentId::imgMain) continue;
        const std::string selector =
            "#" + std::string(c.Name) + (c.Kind == TKind::ComboBox ? "-field" : "");
        out << selector << " { " << Place(fold.Left(c.Bounds), fold.Top(c.Bounds)) << " }\n";
    }
    out << "}\n";

    const TFontSpec& box = kBoxFont;
    out << "dialog { padding: 0; border: 1rem solid #000; background: #D4D0C8; "
        << Font(box, kLegible) << " min-width: 180rem; }\n"
        << "dialog::backdrop { background: transparent; }\n"
        << ".box-title { background: #0A246A; color: #FFF; font-weight: bold; padding: 3rem 6rem; "
           "}\n"
        << ".box-body { display: flex; align-items: center; gap: 12rem; padding: 12rem 16rem; }\n"
        << ".box-body p { margin: 0; white-space: pre-wrap; }\n"
        << ".box-icon { flex: none; width: 32rem; height: 32rem; border-radius: 50%; }\n"
        << ".warning .box-icon { background: #FFD800; border-radius: 0; "
           "clip-path: polygon(50% 0, 100% 100%, 0 100%); }\n"
        << ".error .box-icon { background: #E81123; }\n"
        << ".box-buttons { text-align: center; padding: 0 0 10rem; }\n"
        << ".box-buttons button { font: inherit; min-width: 75rem; min-height: 24px; "
           "padding: 3rem 8rem; }\n";
    // Forced colours (Windows' high contrast) and paper drop the colours the
    // links and the lists' arrows are told apart by.
    out << "@media (forced-colors: active) {\n"
        << ".link:any-link { text-decoration: underline; }\n"
        << ".list::before { forced-color-adjust: none; background: ButtonFace; "
           "border-color: ButtonText; }\n"
        << ".list::after { forced-color-adjust: none; background: ButtonText; }\n"
        << "}\n"
        << "@media print {\n"
        << ".link:any-link { text-decoration: underline; }\n"
        << ".list::before, .list::after { -webkit-print-color-adjust: exact; "
           "print-color-adjust: exact; }\n"
        << "}\n";
}

void Manifest(std::ostream& out) {
    out << "{\n  \"name\": \"" << Escaped(kForm.Caption) << "\",\n"
        << "  \"short_name\": \"" << kWarningBoxTitle << "\",\n"
        << "  \"lang\": \"zh-CN\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n"
        << "  \"display\": \"standalone\",\n"
        << "  \"background_color\": \"" << Hex(kForm.Color.Rgb) << "\",\n"
        << "  \"theme_color\": \"#CD1400\",\n  \"icons\": [\n";
    const int sizes[] = {72, 144, 192, 256, 512};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        out << "    {\"src\": \"talvane-" << sizes[i] << ".png\", \"sizes\": \"" << sizes[i] << "x"
            << sizes[i] << "\", \"type\": \"image/png\"}" << (i + 1 < std::size(sizes) ? "," : "")
            << "\n";
    out << "  ]\n}\n";
}

// Every character the program can show in its own faces: captions, list
// items, results, messages, the boxes' texts, and printable ASCII for the
// numbers and what the user types.
void Characters(std::ostream& out) {
    std::ostringstream all;
    for (const TComponent& c : kComponents)
        all << c.Caption << c.AccessibleName << c.AccessibleDescription;
    all << kWarningBoxTitle << kBoxButtonText << kForm.Caption;
    for (const TChoice& choice : kSexChoices)
        all << choice.Item;
    for (const TChoice& choice : kMindChoices)
        all << choice.Item;
    for (const TChoice& choice : kSmokeChoices)
        all << choice.Item;
    for (const char* text : {"", "abc", "0", "300"}) {
        all << CheckHeight(text, ".").Message << CheckWeight(text, ".").Message;
    }
    for (const double bmi : {45.0, 35.0, 28.0, 25.0, 20.0, 15.0})
        all << BmiMessageText(bmi, ".") << LifeSpanExplanation(bmi, {})
            << LifeSpanExplanation(bmi, {1, 3, 0});
    for (int mind = 0; mind < 4; ++mind)
        all << LifeSpanExplanation(22, {1, mind, 0});
    const TDeathEstimate estimate = EstimateDeath(22.86, {}, {"1990", "05", "20"}, 45658.5);
    all << estimate.DieDateText << estimate.TimeLeftText;
    for (char c = ' '; c <= '~'; ++c)
        all << c;
    // Each character once, in UTF-8.
    const std::string text = all.str();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        seen.insert(text.substr(i, length));
        i += length;
    }
    for (const std::string& character : seen)
        out << character;
    out << "\n";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "html")
        Html(std::cout);
    else if (what == "css")
        Css(std::cout);
    else if (what == "characters")
        Characters(std::cout);
    else if (what == "manifest")
        Manifest(std::cout);
    else {
        std::cerr << "usage: page_generator html|css|characters|manifest\n";
        return 2;
    }
    return 0;
}
