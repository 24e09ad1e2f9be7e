#include "form/Card.h"

#include "engine/Calendar.h"
#include "engine/DateValue.h"
#include "engine/LifeSpan.h"
#include "form/Readers.h"

#include <algorithm>
#include <cmath>

namespace talvane {
namespace {

using enum TComponentId;

// The layout, in card pixels: a red band with the date of death and the
// time left, then the time lived, the grid with its weeks line, and the
// BMI message and the notice under a rule.
constexpr int kMargin = 60;
constexpr int kTextWidth = kCardSize.Width - 2 * kMargin;
constexpr int kBandHeight = 324;
constexpr TRect kHeadingBox{kMargin, 34, kTextWidth, 52};
constexpr TRect kDieDateBox{kMargin, 92, kTextWidth, 72};
constexpr TRect kSubheadingBox{kMargin, 184, kTextWidth, 42};
constexpr TRect kTimeLeftBox{kMargin, 230, kTextWidth, 60};
constexpr TRect kPastBox{kMargin, 184, kTextWidth, 106}; // in place of the two above
constexpr TRect kLivedBox{kMargin, 348, kTextWidth, 52};
constexpr TRect kWeeksBox{kMargin, 404, kTextWidth, 40};
// The grid with its ages on the left and this week's pointers above and on
// the right (with its word); rows as high as the span lets them be, up to
// square.
constexpr TRect kGridRoom{kMargin, 456, kTextWidth, 734};
constexpr int kAgeColumn = 56;
constexpr int kPointerRoom = 32; // above the grid
constexpr int kRightRoom = 84;   // on its right: the pointer and its word
constexpr int kPointerGap = 4;   // between the grid and a pointer
constexpr int kPointerLength = 22;
constexpr int kPointerWidth = 4;
static_assert(kPointerGap + kPointerLength < kPointerRoom);
constexpr int kRuleTop = 1206;
constexpr TRect kBmiBox{kMargin, 1218, kTextWidth, 40};
constexpr TRect kNoticeBox{kMargin, 1270, kTextWidth, 36};

constexpr int kColumnPitch = (kGridRoom.Width - kAgeColumn - kRightRoom) / kWeeksPerRow;
static_assert(kColumnPitch >= 15, "a week stays wide enough to see");

TDrawStep Fill(TRect bounds, TColor color) {
    return {.Kind = TDrawKind::Fill, .Bounds = bounds, .Color = color};
}
TDrawStep Frame(TRect bounds, TColor color, int width) {
    return {.Kind = TDrawKind::Frame, .Bounds = bounds, .Color = color, .LineWidth = width};
}
TDrawStep Line(int x, int y, int dx, int dy, TColor color, int width) {
    return {.Kind = TDrawKind::Line, .Bounds = {x, y, dx, dy}, .Color = color, .LineWidth = width};
}
TDrawStep Text(std::string text, TRect box, TFontSpec font, TAlign align = TAlign::Centre) {
    return {.Kind = TDrawKind::Text,
            .Bounds = box,
            .Text = std::move(text),
            .Font = font,
            .Align = align};
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

int Number(auto part) {
    return static_cast<int>(static_cast<unsigned>(part));
}

// Whole months from birth to today, 0 when today comes first.
int MonthsLived(std::chrono::year_month_day birth, std::chrono::year_month_day today) {
    const int year = static_cast<int>(today.year());
    int months = (year - static_cast<int>(birth.year())) * 12 + Number(today.month()) -
                 Number(birth.month());
    if (Number(today.day()) <
        std::min(Number(birth.day()), DaysOfMonth(year, Number(today.month()))))
        --months;
    return std::max(0, months);
}

int DaysLived(double birth, double now) {
    return std::max(0, static_cast<int>(std::floor(now - birth)));
}

// The notice's sentence that the card repeats, from the window's notice.
std::string Notice() {
    const std::string notice = ReadText(Label10, Component(Label10).Caption);
    const std::size_t from = notice.find(kNoticeFrom);
    return from == std::string::npos ? notice : notice.substr(from);
}

struct TGrid {
    int Left, Top, RowPitch, Gap;
};

TGrid GridFor(int rows) {
    const int room = kGridRoom.Height - kPointerRoom;
    const int pitch = std::clamp(room / std::max(rows, 1), 2, kColumnPitch);
    const int width = kAgeColumn + kWeeksPerRow * kColumnPitch + kRightRoom;
    return {(kCardSize.Width - width) / 2 + kAgeColumn,
            kGridRoom.Top + kPointerRoom + (room - rows * pitch) / 2, pitch, pitch >= 8 ? 2 : 1};
}

void AddGrid(TCard& card, int rows, int nowIndex) {
    const TGrid grid = GridFor(rows);
    card.Cells.reserve(static_cast<std::size_t>(card.Weeks));
    card.Steps.reserve(card.Steps.size() + static_cast<std::size_t>(card.Weeks) + 16);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kWeeksPerRow; ++column) {
            const int index = row * kWeeksPerRow + column;
            const TWeek week = index < nowIndex    ? TWeek::Lived
                               : index == nowIndex ? TWeek::Now
                                                   : TWeek::Left;
            const TRect bounds{grid.Left + column * kColumnPitch, grid.Top + row * grid.RowPitch,
                               kColumnPitch - grid.Gap, grid.RowPitch - grid.Gap};
            card.Cells.push_back({row, column, week, bounds});
            if (week == TWeek::Left)
                card.Steps.push_back(Frame(bounds, kCardWeekLeft, 1));
            else if (week == TWeek::Lived)
                card.Steps.push_back(Fill(bounds, kCardRed));
            else // over the gaps round it, never over another week
                card.Steps.push_back(
                    Fill({bounds.Left - grid.Gap, bounds.Top - grid.Gap,
                          bounds.Width + 2 * grid.Gap, bounds.Height + 2 * grid.Gap},
                         kCardInk));
        }
        if (row % kAgeLabelEvery == 0) {
            const int middle = grid.Top + row * grid.RowPitch + grid.RowPitch / 2;
            card.Steps.push_back(Text(std::to_string(row),
                                      {grid.Left - kAgeColumn, middle - 12, kAgeColumn - 10, 24},
                                      kCardAgeFont, TAlign::Right));
        }
    }
    if (nowIndex >= card.Weeks) return;
    // This week by shape too: a pointer at its row on the right, with its
    // word, and one at its column above.
    const TRect now = card.Cells[static_cast<std::size_t>(nowIndex)].Bounds;
    const int right = grid.Left + kWeeksPerRow * kColumnPitch;
    const int middle = now.Top + now.Height / 2;
    card.Steps.push_back(
        Line(right + kPointerGap, middle, kPointerLength, 0, kCardInk, kPointerWidth));
    card.Steps.push_back(Text(std::string(kThisWeekWord),
                              {right + kPointerGap + kPointerLength + 4, middle - 15,
                               kRightRoom - kPointerGap - kPointerLength - 4, 30},
                              kCardThisWeekFont, TAlign::Left));
    card.Steps.push_back(Line(now.Left + now.Width / 2, grid.Top - kPointerGap - kPointerLength, 0,
                              kPointerLength, kCardInk, kPointerWidth));
}

constexpr std::string_view kWords[] = {
    kLivedWord, kLivedYearsWord, kLivedMonthsWord, kCardDaysWord,
    kWeeksWord, kWeeksEndWord,   kPastWord,        kThisWeekWord,
};

} // namespace

std::string TimeLivedText(double birth, double now) {
    const int months = MonthsLived(DecodeDate(birth), DecodeDate(now));
    const int days = DaysLived(birth, now);
    return Joined({kLivedWord, std::to_string(months / 12), kLivedYearsWord,
                   std::to_string(months % 12), kLivedMonthsWord, std::to_string(days),
                   kCardDaysWord});
}

std::string WeeksText(int lived, int weeks) {
    return Joined(
        {kLivedWord, std::to_string(lived), kWeeksWord, std::to_string(weeks), kWeeksEndWord});
}

TCard MakeCard(const TCardFacts& facts) {
    const int rows = std::max(facts.Years, 0);
    const double death = CalcDeathDate(facts.Birth, rows);
    const int daysAfterBirth = DaysLived(facts.Birth, facts.Now);
    const TCellPlace now = CellOfDay(daysAfterBirth);
    TCard card;
    card.Weeks = rows * kWeeksPerRow;
    const int nowIndex =
        daysAfterBirth >= rows * kDaysPerRow ? card.Weeks : now.Row * kWeeksPerRow + now.Column;
    card.WeeksLived = nowIndex;
    // A whole day after the date of death it is past; on the day itself
    // the window's time left says «0月,或者0天», as here.
    const bool past = facts.Now - death >= 1;

    card.Steps.push_back(Fill({0, 0, kCardSize.Width, kCardSize.Height}, kCardPaper));
    card.Steps.push_back(Fill({0, 0, kCardSize.Width, kBandHeight}, kCardRed));
    const auto say = [&card](std::string text, TRect box, TFontSpec font) {
        card.Texts.push_back(text);
        card.Steps.push_back(Text(std::move(text), box, font));
    };
    say(std::string(Component(lblDieDate).AccessibleDescription), kHeadingBox, kCardHeadingFont);
    say(DeathDateText(death, rows), kDieDateBox, kCardDieDateFont);
    if (past) {
        say(Joined({kPastWord, std::to_string(WholeDaysBetween(death, facts.Now)), kCardDaysWord}),
            kPastBox, kCardTimeLeftFont);
    } else {
        say(std::string(Component(lblTimeLeft).AccessibleDescription), kSubheadingBox,
            kCardSubheadingFont);
        say(TimeLeftText(death, facts.Now), kTimeLeftBox, kCardTimeLeftFont);
    }
    say(TimeLivedText(facts.Birth, facts.Now), kLivedBox, kCardLivedFont);
    say(WeeksText(card.WeeksLived, card.Weeks), kWeeksBox, kCardWeeksFont);
    AddGrid(card, rows, nowIndex);
    card.Steps.push_back(
        Line(kMargin, kRuleTop, kTextWidth, 0, kCardRule, 2)); // as the window's separator
    say(facts.BmiMessage, kBmiBox, kCardBmiFont);
    say(Notice(), kNoticeBox, kCardNoticeFont);

    for (const std::string& text : card.Texts)
        card.TextAlternative += (card.TextAlternative.empty() ? "" : " ") + text;
    return card;
}

std::string CardFileName(std::chrono::year_month_day today) {
    return "talvane-" + PaddedNumber(static_cast<int>(today.year()), 4) +
           PaddedNumber(Number(today.month()), 2) + PaddedNumber(Number(today.day()), 2) + ".png";
}

std::span<const std::string_view> CardWords() {
    return kWords;
}

} // namespace talvane
