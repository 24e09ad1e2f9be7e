// The rules of talvane.css that the component table makes, after the
// constant ones of page.css: the faces, the window's size and colour, each
// component's place and font, what shows where a picture is missing, the
// fonts of the boxes, the hint and the status, the life card's place under
// the window, and the narrow layout that folds the window on a small screen.
#include "form/Boxes.h"
#include "form/CardWindow.h"
#include "form/Loading.h"
#include "web/Page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace talvane::web {
namespace {

using enum TComponentId;

// A phone's smallest legible text, in CSS pixels; and the entries' and
// lists' text, below which WebKit zooms the page in when one takes the focus.
constexpr int kLegible = 12;
constexpr int kNoFocusZoom = 16;
// What belongs to a result above and below its label, in design pixels:
// its heading and the frame round it, drawn in the background. A result
// brought into view brings these with it.
constexpr int kResultAbove = 41;
constexpr int kResultBelow = 6;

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

std::string Place(int left, int top) {
    return "left: " + Rem(left) + "; top: " + Rem(top) + ";";
}

// The element that takes a component's place: a list's field round it.
std::string Selector(const TComponent& c) {
    return "#" + std::string(c.Name) + (c.Kind == TKind::ComboBox ? "-field" : "");
}

// The smallest text the window shows, which the narrow layout keeps legible.
int SmallestText() {
    int smallest = std::numeric_limits<int>::max();
    for (const TComponent& c : kComponents)
        if (c.Visible && c.Kind != TKind::Image)
            smallest = std::min(smallest, c.Font.PixelHeight());
    return smallest;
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
    // How far right any component reaches: the page scrolls sideways to
    // show it all where the screen is narrower (a page zoomed in).
    int Reach() const {
        int reach = 0;
        for (const TComponent& c : kComponents)
            if (c.Visible && c.Id != TComponentId::imgMain)
                reach = std::max(reach, Left(c.Bounds) + c.Bounds.Width);
        return reach;
    }
};

// A file as the styles name it: relative to where they are published.
std::string FromStyles(std::string_view file) {
    const std::string styles = Published("talvane.css");
    const std::string folder = styles.substr(0, styles.rfind('/') + 1);
    const std::string published = Published(file);
    return published.starts_with(folder) ? published.substr(folder.size()) : published;
}

// The code points from one ASCII character to another: U+30-39.
std::string CodePoints(char first, char last) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%X-%X",
                  static_cast<unsigned>(static_cast<unsigned char>(first)),
                  static_cast<unsigned>(static_cast<unsigned char>(last)));
    return text;
}

void Faces(std::ostream& out) {
    const std::string installed =
        "local(\"SimSun\"), local(\"" + std::string(DesignFaceName(TFace::Song)) + "\")";
    // The text shows at once in a face of the system, and in the window's
    // own as soon as it comes. Its digits come with the styles (a data
    // address, make-site.sh): every other face's are wider than a list
    // leaves for «2015», so they show in the window's face from the first
    // paint, whether the fonts are on their way or never come.
    // The range keeps every other character from waiting for them.
    out << "@font-face { font-family: TalvaneSong; font-display: swap; src: " << installed
        << ", url(\"" << FromStyles("fonts/song.woff2") << "\") format(\"woff2\"); }\n"
        << "@font-face { font-family: TalvaneDigits; font-display: block; unicode-range: "
        << CodePoints(kCarriedCharacters.front(), kCarriedCharacters.back())
        << "; src: " << installed << ", url(\"" << FromStyles("fonts/digits.woff2")
        << "\") format(\"woff2\"); }\n"
        << "@font-face { font-family: TalvaneSans; font-display: swap; src: url(\""
        << FromStyles("fonts/sans.woff2") << "\") format(\"woff2\"); }\n";
}

void Components(std::ostream& out) {
    for (const TComponent& c : kComponents) {
        if (c.Kind == TKind::ComboBox) {
            out << "#" << c.Name << " { " << Font(c.Font, kNoFocusZoom) << " }\n"
                << Selector(c) << " { " << Place(c.Bounds.Left, c.Bounds.Top)
                << " width: " << Rem(c.Bounds.Width) << "; height: " << Rem(c.Bounds.Height)
                << "; }\n";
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
        if (c.Announced)
            out << "#" << c.Name << " { scroll-margin: " << Rem(kResultAbove) << " 0 "
                << Rem(kResultBelow) << "; }\n";
    }
}

// What shows where a picture is missing: the background's panels in their
// colours, so that what stands on them keeps its contrast (the notice's
// white on the red); a button's name on the panel's red.
void StandIns(std::ostream& out) {
    const std::string background(Component(imgMain).Name);
    const std::string red = Hex(kPanelRed.Rgb);
    out << "#" << background << ", #" << background
        << "-right { background: linear-gradient(to right, transparent " << Rem(kPanelSeam) << ", "
        << red << " " << Rem(kPanelSeam) << ") 0 0 / " << Rem(kBackgroundSize.Width) << " "
        << Rem(kBackgroundSize.Height) << " no-repeat; }\n"
        << ".button .name { " << Font(kButtonNameFont) << " background: " << red << "; }\n";
}

// Narrower than the window: folded at the seam of its halves, each as wide
// as the screen, but never so small that its text falls under the legible
// size; what then passes the right edge is background.
void Folded(std::ostream& out) {
    const TFold fold = TFold::Of();
    const TRect area = BackgroundArea();
    const std::string background(Component(imgMain).Name);
    out << "#" << background << "-right { display: none; }\n"
        << "@media (max-width: " << kForm.ClientWidth - 1 << ".98px) {\n"
        << "html { font-size: max(calc(100vw / " << fold.Width << "), "
        << static_cast<double>(kLegible) / SmallestText() << "px); }\n"
        << ".form { width: max(min(" << Rem(fold.Width) << ", 100%), " << Rem(fold.Reach())
        << "); height: " << Rem(2 * fold.Height) << "; margin: 0; }\n"
        << "#" << background << " { left: 0; top: 0; width: " << Rem(fold.Width)
        << "; height: " << Rem(fold.Height) << "; }\n"
        << "#" << background << "-right { display: block; left: 0; top: " << Rem(fold.Height)
        << "; width: " << Rem(fold.Width) << "; height: " << Rem(fold.Height)
        << "; background-position: " << Rem(area.Left - kForm.FoldAt) << " 0; }\n"
        << "#" << background << "-right img { margin-left: " << Rem(area.Left - kForm.FoldAt)
        << "; width: " << Rem(area.Width) << "; height: " << Rem(area.Height) << "; }\n";
    for (const TComponent& c : kComponents)
        if (c.Visible && c.Id != imgMain)
            out << Selector(c) << " { " << Place(fold.Left(c.Bounds), fold.Top(c.Bounds)) << " }\n";
    const TRect& message = Component(lblBmiMsg).Bounds;
    out << ".status { " << Place(fold.Left(message), fold.Top(message)) << " }\n";
    // The card's buttons share one row as wide as the screen.
    out << ".card-actions button { flex: 1 1 0; width: auto; min-width: 0; }\n"
        << "}\n";
}

// The life card under the window as the card window shows it: at half its
// size (so at twice the pixels of its place), in the window's margin, its
// buttons in a row under it, never smaller than a finger's target.
void Card(std::ostream& out) {
    const TRect& picture = CardComponent(TCardComponentId::imgCard).Bounds;
    const TCardComponent& button = CardComponent(TCardComponentId::btnCopy);
    const TRect& next = CardComponent(TCardComponentId::btnSave).Bounds;
    const int margin = picture.Left;
    out << ".card { width: " << Rem(picture.Width + 2 * margin) << "; padding: " << Rem(margin)
        << "; }\n"
        << "#card-picture { width: " << Rem(picture.Width) << "; }\n"
        << ".card-actions { gap: " << Rem(next.Left - button.Bounds.Left - button.Bounds.Width)
        << "; margin-top: " << Rem(button.Bounds.Top - picture.Top - picture.Height) << "; }\n"
        << ".card-actions button { width: " << Rem(button.Bounds.Width)
        << "; min-height: max(24px, " << Rem(button.Bounds.Height) << "); "
        << Font(button.Font, kLegible) << " }\n";
}

} // namespace

void PageStyles(std::ostream& out) {
    Faces(out);
    out << "body { background: " << Hex(kForm.Color.Rgb) << "; }\n"
        << ".form { width: " << Rem(kForm.ClientWidth) << "; height: " << Rem(kForm.ClientHeight)
        << "; background: " << Hex(kForm.Color.Rgb) << "; }\n";
    Components(out);
    // The loading status and what the page says without its program or
    // its script stand where the BMI message will, in its font.
    const TComponent& message = Component(lblBmiMsg);
    TFontSpec status = message.Font;
    status.Color = kWindowText;
    out << ".status { " << Place(message.Bounds.Left, message.Bounds.Top) << " " << Font(status)
        << " }\n"
        // Once the message shows, the status in its place has had its say.
        << "#" << message.Name
        << ":not(:empty) ~ .status { display: none; }\n"
        // Without the page's script, loading counts as lost after the limit.
        << ".form:not(.scripted) .late, .form:not(.scripted) #status { animation-delay: "
        << kLoadLimit.count() << "s; }\n";
    StandIns(out);
    Card(out);
    Folded(out);
    out << "dialog { " << Font(kBoxFont, kLegible) << " }\n"
        << ".hint { " << Font(kHintFont, kLegible) << " margin-top: " << Rem(kHintGap) << "; }\n";
}

} // namespace talvane::web
