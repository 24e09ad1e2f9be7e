// The life card of a calculation: what to draw (rectangles, lines and
// texts in card pixels at scale 1, in paint order), its grid of weeks cell
// by cell, and what it says in reading order. Decided here once: a front
// end paints the steps with its own calls, scaled, and reads the cells
// only to test its pixels. Its facts are CardTexts.h's.
#pragma once

#include "form/CardTexts.h"
#include "form/Components.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvane {

// What a calculation found. The card shows no height, weight or birth date.
struct TCardFacts {
    double Birth = 0; // the birth date's value
    int Years = 0;    // the life span: the date of death is CalcDeathDate(Birth, Years)
    double Now = 0;   // the calculation's moment
    std::string BmiMessage;
};

enum class TDrawKind { Fill, Frame, Line, Text };
enum class TAlign { Left, Centre, Right };

// One thing to draw, over what was drawn before it.
struct TDrawStep {
    TDrawKind Kind = TDrawKind::Fill;
    // Fill and Frame: the rectangle, a frame's lines LineWidth wide inside
    // it. Line: from (Left, Top) to (Left + Width, Top + Height), LineWidth
    // wide, centred on that line (the card's lines are all horizontal or
    // vertical). Text: the box of one line, the text centred in its height
    // and aligned in its width, drawn whole where it is wider.
    TRect Bounds{};
    TColor Color{}; // Fill, Frame and Line; a text's is its font's
    int LineWidth = 0;
    std::string Text{};
    TFontSpec Font{};
    TAlign Align = TAlign::Left;

    friend bool operator==(const TDrawStep&, const TDrawStep&) = default;
};

// One row per year of age, 52 weeks a row, as the design's 365-day years:
// the day d after birth falls in row ⌊d / 365⌋, column
// min(51, ⌊(d mod 365) / 7⌋), so a row's last week takes its 365th day.
inline constexpr int kWeeksPerRow = 52;
inline constexpr int kDaysPerRow = 365;
inline constexpr int kAgeLabelEvery = 10;

struct TCellPlace {
    int Row, Column;
    friend bool operator==(const TCellPlace&, const TCellPlace&) = default;
};
constexpr TCellPlace CellOfDay(int day) {
    const int column = day % kDaysPerRow / 7;
    return {day / kDaysPerRow, column < kWeeksPerRow ? column : kWeeksPerRow - 1};
}
static_assert(CellOfDay(364) == TCellPlace{0, 51} && CellOfDay(365) == TCellPlace{1, 0},
              "the 365th day of a row is its last week's");

// A week before this one is lived (filled red), this week is marked (ink,
// with pointers at its row and column), a week after it is left
// (outlined). Once the date of death has passed every week is lived.
enum class TWeek { Lived, Now, Left };

struct TCardCell {
    int Row, Column;
    TWeek Week;
    TRect Bounds; // on the card at scale 1; its centre is the pixel to test
};

struct TCard {
    std::vector<TDrawStep> Steps; // in paint order
    std::vector<TCardCell> Cells; // row by row: (row, column) is Cells[row × 52 + column]
    int WeeksLived = 0;           // the cells lived
    int Weeks = 0;                // all cells: the life span × 52
    // What it says in reading order (the grid's ages and «本周» aside), and that
    // joined: a picture's text alternative.
    std::vector<std::string> Texts;
    std::string TextAlternative;
};

TCard MakeCard(const TCardFacts& facts);

// «已活 34年7个月,或者12645天»: whole calendar years and months from the
// birth date to now's date (a month is full on the birth's day of the
// month, or on a shorter month's last day), and whole days. A birth after
// now counts as none lived.
std::string TimeLivedText(double birth, double now);

// «已活 1801周,共 5096周».
std::string WeeksText(int lived, int weeks);

// What a saved or shared card is called: "talvane-20250101.png".
std::string CardFileName(std::chrono::year_month_day today);

// The card's words besides its numbers and the window's texts it quotes,
// for the fonts of a page.
std::span<const std::string_view> CardWords();

} // namespace talvane
