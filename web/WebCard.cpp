#include "web/WebCard.h"

#include "form/Desktop.h"
#include "web/Fonts.h"

#include <emscripten.h>
#include <map>

namespace talvane::web {
namespace {

// clang-format off
// The card in numbers (steps, cells, actions: WebFront.d.ts's TalvaneCard
// says what each number is) and the strings they name, one a line.
EM_JS(void, PageShowCard, (int width, int height, const int* steps, int stepNumbers, const int* cells, int cellNumbers, const int* actions, int actionNumbers, const char* strings, const char* alternative), {
    const texts = UTF8ToString(strings).split('\n');
    const offered = HEAP32.slice(actions >> 2, (actions >> 2) + actionNumbers);
    const buttons = [];
    for (let i = 0; i + 2 < offered.length; i += 3)
        buttons.push({command: offered[i], caption: texts[offered[i + 1]], name: texts[offered[i + 2]]});
    globalThis.talvanePage.showCard({width, height, steps: HEAP32.slice(steps >> 2, (steps >> 2) + stepNumbers),
                                     cells: HEAP32.slice(cells >> 2, (cells >> 2) + cellNumbers), strings: texts,
                                     textAlternative: UTF8ToString(alternative), actions: buttons});
});
EM_JS(void, PageDropCard, (), {
    globalThis.talvanePage.showCard(null);
});
EM_JS(int, PageCanShareCard, (const char* fileName), {
    return globalThis.talvanePage.canShareCard(UTF8ToString(fileName)) ? 1 : 0;
});
EM_JS(void, PageCopyCard, (const char* text), {
    globalThis.talvanePage.copyCard(UTF8ToString(text));
});
EM_JS(void, PageSaveCard, (const char* fileName), {
    globalThis.talvanePage.saveCard(UTF8ToString(fileName));
});
EM_JS(void, PagePrintCard, (), {
    globalThis.talvanePage.printCard();
});
EM_JS(void, PageShareCard, (const char* fileName), {
    globalThis.talvanePage.shareCard(UTF8ToString(fileName));
});
// clang-format on

// The numbers WebFront.d.ts gives the card's kinds, alignments, weeks and
// the actions' endings are these enumerations' own.
static_assert(static_cast<int>(TDrawKind::Fill) == 0 && static_cast<int>(TDrawKind::Frame) == 1 &&
              static_cast<int>(TDrawKind::Line) == 2 && static_cast<int>(TDrawKind::Text) == 3);
static_assert(static_cast<int>(TAlign::Left) == 0 && static_cast<int>(TAlign::Centre) == 1 &&
              static_cast<int>(TAlign::Right) == 2);
static_assert(static_cast<int>(TWeek::Lived) == 0 && static_cast<int>(TWeek::Now) == 1 &&
              static_cast<int>(TWeek::Left) == 2);
static_assert(static_cast<int>(TActionEnd::Done) == 0 &&
              static_cast<int>(TActionEnd::TextOnly) == 1 &&
              static_cast<int>(TActionEnd::Cancelled) == 2 &&
              static_cast<int>(TActionEnd::Failed) == 3);

// A font as CSS writes it, which a canvas takes: "bold 44px TalvaneSans".
std::string CssFont(const TFontSpec& font) {
    return (font.Bold ? "bold " : "") + std::to_string(font.PixelHeight()) + "px " +
           FontFamily(font.Face);
}

// The system's text colour is black on the card's paper.
int RgbOf(TColor color) {
    return color.System ? 0 : static_cast<int>(color.Rgb);
}

// The card as the page takes it: ten numbers a step (kind, left, top,
// width, height, colour, line width, alignment, text, font), seven a cell
// (row, column, week, left, top, width, height), three an action (command,
// caption, accessible name); a text, font or caption by its line in Strings.
class TPageCard {
public:
    TPageCard(const TCard& card, const std::vector<TAction>& actions) {
        Steps.reserve(card.Steps.size() * 10);
        for (const TDrawStep& step : card.Steps) {
            const bool text = step.Kind == TDrawKind::Text;
            const TRect& r = step.Bounds;
            Steps.insert(Steps.end(), {static_cast<int>(step.Kind), r.Left, r.Top, r.Width,
                                       r.Height, RgbOf(text ? step.Font.Color : step.Color),
                                       step.LineWidth, static_cast<int>(step.Align),
                                       text ? Add(step.Text) : -1, text ? Font(step.Font) : -1});
        }
        Cells.reserve(card.Cells.size() * 7);
        for (const TCardCell& cell : card.Cells) {
            const TRect& r = cell.Bounds;
            Cells.insert(Cells.end(), {cell.Row, cell.Column, static_cast<int>(cell.Week), r.Left,
                                       r.Top, r.Width, r.Height});
        }
        for (const TAction& action : actions)
            Actions.insert(Actions.end(), {static_cast<int>(action.Command), Add(action.Caption),
                                           Add(action.AccessibleName)});
    }

    std::vector<int> Steps, Cells, Actions;
    std::string Strings; // one a line: the card's texts are lines

private:
    int Add(std::string_view text) {
        Strings += (lines_ ? "\n" : "") + std::string(text);
        return lines_++;
    }
    int Font(const TFontSpec& font) {
        const std::string css = CssFont(font);
        const auto found = fonts_.find(css);
        return found != fonts_.end() ? found->second : fonts_.emplace(css, Add(css)).first->second;
    }

    int lines_ = 0;
    std::map<std::string, int> fonts_;
};

int Count(const std::vector<int>& numbers) {
    return static_cast<int>(numbers.size());
}

} // namespace

void ShowCard(const TCard& card, const std::vector<TAction>& actions) {
    const TPageCard page(card, actions);
    PageShowCard(kCardSize.Width, kCardSize.Height, page.Steps.data(), Count(page.Steps),
                 page.Cells.data(), Count(page.Cells), page.Actions.data(), Count(page.Actions),
                 page.Strings.c_str(), card.TextAlternative.c_str());
}

void DropCard() {
    PageDropCard();
}

void CopyCard(const std::string& text) {
    PageCopyCard(text.c_str());
}

void SaveCard(const std::string& fileName) {
    PageSaveCard(fileName.c_str());
}

void PrintCard() {
    PagePrintCard();
}

bool CanShareCard(const std::string& fileName) {
    return PageCanShareCard(fileName.c_str()) != 0;
}

void ShareCard(const std::string& fileName) {
    PageShareCard(fileName.c_str());
}

} // namespace talvane::web
