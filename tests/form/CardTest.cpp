// The life card as the form describes it: its grid week by week, what its
// pixels show at each cell's centre once its steps are painted, its texts,
// and where everything stands on it.
#include "form/Card.h"

#include "CaseName.h"
#include "engine/DateValue.h"
#include "engine/LifeSpan.h"
#include "form/CardTexts.h"
#include "form/Components.h"
#include "form/Readers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talvane {
namespace {

using namespace std::chrono;

const std::string kBmi = "您的BMI值:22.86,体质:正常范围";
// The table's headings of the results, and its notice from the card's part on.
const std::string kDieHeading(Component(TComponentId::lblDieDate).AccessibleDescription);
const std::string kLeftHeading(Component(TComponentId::lblTimeLeft).AccessibleDescription);
const std::string kNotice = [] {
    const std::string notice =
        ReadText(TComponentId::Label10, Component(TComponentId::Label10).Caption);
    return notice.substr(notice.find(kNoticeFrom));
}();

double At(year_month_day date, hours time = hours{12}) {
    return MomentValue({date, time});
}

TCard CardOf(year_month_day birth, int years, double now) {
    return MakeCard({EncodeDate(birth), years, now, kBmi});
}

// Which step each pixel of a region of the card shows, painted as any
// front end paints the list, each step over the ones before: a frame only
// its edges, a line its width across the line, a text its whole box
// (nothing may lie under one). nullptr where nothing was painted.
class TPainted {
public:
    explicit TPainted(const TCard& card, TRect region = {0, 0, kCardSize.Width, kCardSize.Height})
        : steps_(card.Steps), region_(region),
          top_(static_cast<std::size_t>(region.Width * region.Height), -1) {
        for (std::size_t i = 0; i < steps_.size(); ++i)
            Paint(steps_[i], static_cast<int>(i));
    }
    const TDrawStep* At(int x, int y) const {
        const int i = top_[Index(x, y)];
        return i < 0 ? nullptr : &steps_[static_cast<std::size_t>(i)];
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>((y - region_.Top) * region_.Width + x - region_.Left);
    }
    void Cover(int left, int top, int width, int height, int step) {
        const int right = std::min(left + width, region_.Left + region_.Width);
        const int bottom = std::min(top + height, region_.Top + region_.Height);
        for (int y = std::max(top, region_.Top); y < bottom; ++y)
            for (int x = std::max(left, region_.Left); x < right; ++x)
                top_[Index(x, y)] = step;
    }
    void Paint(const TDrawStep& s, int step) {
        const TRect& r = s.Bounds;
        const int w = s.LineWidth;
        switch (s.Kind) {
        case TDrawKind::Fill:
        case TDrawKind::Text: Cover(r.Left, r.Top, r.Width, r.Height, step); break;
        case TDrawKind::Frame:
            Cover(r.Left, r.Top, r.Width, w, step);
            Cover(r.Left, r.Top + r.Height - w, r.Width, w, step);
            Cover(r.Left, r.Top, w, r.Height, step);
            Cover(r.Left + r.Width - w, r.Top, w, r.Height, step);
            break;
        case TDrawKind::Line:
            ASSERT_TRUE(r.Width == 0 || r.Height == 0) << "the card's lines are straight";
            if (r.Height == 0) Cover(r.Left, r.Top - w / 2, r.Width, w, step);
            if (r.Width == 0) Cover(r.Left - w / 2, r.Top, w, r.Height, step);
            break;
        }
    }

    const std::vector<TDrawStep>& steps_;
    TRect region_;
    std::vector<int> top_;
};

// What the eye sees at a pixel of a cell: red all over a lived week, ink
// all over this one; a week left's outline, and the paper inside it. So a
// front end that tests the colour at a cell's centre sees its week.
TColor Expected(const TCardCell& cell, int x, int y) {
    const TRect& r = cell.Bounds;
    const bool edge =
        x == r.Left || y == r.Top || x == r.Left + r.Width - 1 || y == r.Top + r.Height - 1;
    switch (cell.Week) {
    case TWeek::Lived: return kCardRed;
    case TWeek::Now: return kCardInk;
    case TWeek::Left: return edge ? kCardWeekLeft : kCardPaper;
    }
    return {};
}

void ExpectCellsShowTheirWeeks(const TCard& card) {
    ASSERT_FALSE(card.Cells.empty());
    const TRect first = card.Cells.front().Bounds, last = card.Cells.back().Bounds;
    const TPainted painted(card, {first.Left, first.Top, last.Left + last.Width - first.Left,
                                  last.Top + last.Height - first.Top});
    int mismatches = 0;
    for (const TCardCell& cell : card.Cells)
        for (int y = cell.Bounds.Top; y < cell.Bounds.Top + cell.Bounds.Height; ++y)
            for (int x = cell.Bounds.Left; x < cell.Bounds.Left + cell.Bounds.Width; ++x) {
                const TDrawStep* shown = painted.At(x, y);
                const bool right =
                    shown && shown->Kind != TDrawKind::Text && shown->Color == Expected(cell, x, y);
                if (!right && ++mismatches <= 5)
                    ADD_FAILURE() << "cell (" << cell.Row << ", " << cell.Column << ") at (" << x
                                  << ", " << y << ")";
            }
    EXPECT_EQ(mismatches, 0);
}

// --- The grid week by week
// ---------------------------------------------------------------------

struct TDayCase {
    int Day;
    TCellPlace Place;
};

void PrintTo(const TDayCase& c, std::ostream* out) {
    *out << "day " << c.Day;
}

class CellOfDayTest : public ::testing::TestWithParam<TDayCase> {};

TEST_P(CellOfDayTest, RowsOf365DaysAndWeeksOfSeven) {
    EXPECT_EQ(CellOfDay(GetParam().Day), GetParam().Place);
}

INSTANTIATE_TEST_SUITE_P(Days, CellOfDayTest,
                         ::testing::Values(TDayCase{0, {0, 0}}, TDayCase{6, {0, 0}},
                                           TDayCase{7, {0, 1}}, TDayCase{356, {0, 50}},
                                           TDayCase{357, {0, 51}},
                                           // The 365th day goes with the last week.
                                           TDayCase{364, {0, 51}}, TDayCase{365, {1, 0}},
                                           TDayCase{729, {1, 51}}, TDayCase{730, {2, 0}},
                                           TDayCase{12645, {34, 33}}));

struct TCardCase {
    const char* Name;
    year_month_day Birth;
    int Years;
    double Now;
    std::optional<TCellPlace> ThisWeek; // none once every week is lived
    int WeeksLived;
    std::string Lived;
    // The line in place of the time left once the date has passed; until
    // then the time left is the window's (TimeLeftText).
    std::optional<std::string> Past{};
};

void PrintTo(const TCardCase& c, std::ostream* out) {
    *out << c.Name;
}

const year_month_day kBirth = year{1990} / May / 20;
const double kDeath = EncodeDate(kBirth) + 98 * 365; // 2088-04-25
const double kYear2000 = EncodeDate(year{2000} / January / 1);

// clang-format off
const TCardCase kCardCases[] = {
    {"the worked example", kBirth, 98, At(year{2025} / January / 1),
     TCellPlace{34, 33}, 34 * 52 + 33, "已活 34年7个月,或者12645天"},
    {"a date of death already past", year{1915} / January / 1, 65, At(year{2025} / January / 1),
     std::nullopt, 65 * 52, "已活 110年0个月,或者40178天", "预测的死亡日期已过 16453天"},
    // On the day itself the window still says «0月,或者0天»; 98 × 365 days
    // fall short of 98 calendar years.
    {"the date of death today", kBirth, 98, kDeath + 0.5,
     std::nullopt, 98 * 52, "已活 97年11个月,或者35770天"},
    {"the day before it", kBirth, 98, kDeath - 0.5,
     TCellPlace{97, 51}, 98 * 52 - 1, "已活 97年11个月,或者35769天"},
    // A leap day's birthday comes on 28 February in a common year.
    {"born on 29 February, the day before", year{2016} / February / 29, 98, At(year{2017} / February / 27),
     TCellPlace{0, 51}, 51, "已活 0年11个月,或者364天"},
    {"born on 29 February, a year on", year{2016} / February / 29, 98, At(year{2017} / February / 28),
     TCellPlace{1, 0}, 52, "已活 1年0个月,或者365天"},
    // 2003-12-26 and 2003-12-30: the row's last week takes its 365th day.
    {"today in a year's last week", year{2000} / January / 1, 98, kYear2000 + 3 * 365 + 360.5,
     TCellPlace{3, 51}, 3 * 52 + 51, "已活 3年11个月,或者1455天"},
    {"today on a year's 365th day", year{2000} / January / 1, 98, kYear2000 + 3 * 365 + 364.5,
     TCellPlace{3, 51}, 3 * 52 + 51, "已活 3年11个月,或者1459天"},
    {"born today", kBirth, 98, EncodeDate(kBirth) + 0.5,
     TCellPlace{0, 0}, 0, "已活 0年0个月,或者0天"},
    // A clock before the birth (set wrong): as if born today.
    {"a birth after now", kBirth, 98, EncodeDate(kBirth) - 3.5,
     TCellPlace{0, 0}, 0, "已活 0年0个月,或者0天"},
};
// clang-format on

class CardCaseTest : public ::testing::TestWithParam<TCardCase> {};

TEST_P(CardCaseTest, ThisWeekAndTheCounts) {
    const TCardCase& c = GetParam();
    const TCard card = CardOf(c.Birth, c.Years, c.Now);
    ASSERT_EQ(card.Weeks, c.Years * 52);
    ASSERT_EQ(card.Cells.size(), static_cast<std::size_t>(card.Weeks));
    EXPECT_EQ(card.WeeksLived, c.WeeksLived);
    int lived = 0, left = 0;
    std::optional<TCellPlace> now;
    for (std::size_t i = 0; i < card.Cells.size(); ++i) {
        const TCardCell& cell = card.Cells[i];
        ASSERT_EQ(cell.Row * 52 + cell.Column, static_cast<int>(i));
        lived += cell.Week == TWeek::Lived;
        left += cell.Week == TWeek::Left;
        if (cell.Week == TWeek::Now) {
            EXPECT_FALSE(now) << "one week is this one";
            now = TCellPlace{cell.Row, cell.Column};
        }
        // Lived weeks come first, then this one, then those left.
        EXPECT_EQ(cell.Week, static_cast<int>(i) < c.WeeksLived    ? TWeek::Lived
                             : static_cast<int>(i) == c.WeeksLived ? TWeek::Now
                                                                   : TWeek::Left);
    }
    EXPECT_EQ(now, c.ThisWeek);
    EXPECT_EQ(lived, c.WeeksLived);
    EXPECT_EQ(left, card.Weeks - c.WeeksLived - (c.ThisWeek ? 1 : 0));
}

TEST_P(CardCaseTest, EachCellShowsItsWeekAllOver) {
    const TCardCase& c = GetParam();
    ExpectCellsShowTheirWeeks(CardOf(c.Birth, c.Years, c.Now));
}

TEST_P(CardCaseTest, SaysTheTimeLivedAndLeft) {
    const TCardCase& c = GetParam();
    const TCard card = CardOf(c.Birth, c.Years, c.Now);
    const double death = EncodeDate(c.Birth) + c.Years * 365;
    std::vector<std::string> texts = {kDieHeading, DeathDateText(death, c.Years)};
    if (c.Past)
        texts.push_back(*c.Past);
    else
        texts.insert(texts.end(), {kLeftHeading, TimeLeftText(death, c.Now)});
    texts.insert(texts.end(), {c.Lived,
                               "已活 " + std::to_string(c.WeeksLived) + "周,共 " +
                                   std::to_string(c.Years * 52) + "周",
                               kBmi, kNotice});
    EXPECT_EQ(card.Texts, texts);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardCaseTest, ::testing::ValuesIn(kCardCases),
                         [](const auto& c) { return CaseName(c.param.Name); });

// Every span the estimate can give and more: a row per year, each tenth
// labelled with its age, every cell showing its week, every text in its box.
TEST(Card, AgesAtDeathFrom65To120) {
    for (int years = 65; years <= 120; ++years) {
        SCOPED_TRACE(years);
        for (const double now : {At(year{2025} / January / 1), EncodeDate(kBirth) + 121 * 365.0}) {
            const TCard card = CardOf(kBirth, years, now);
            ASSERT_EQ(card.Cells.size(), static_cast<std::size_t>(years * 52));
            EXPECT_EQ(card.Cells.back().Row, years - 1);
            ExpectCellsShowTheirWeeks(card);

            std::vector<std::string> ages;
            for (const TDrawStep& step : card.Steps)
                if (step.Kind == TDrawKind::Text && step.Font == kCardAgeFont) {
                    ages.push_back(step.Text);
                    const TRect row =
                        card.Cells[static_cast<std::size_t>(std::stoi(step.Text) * 52)].Bounds;
                    EXPECT_NEAR(step.Bounds.Top + step.Bounds.Height / 2.0,
                                row.Top + row.Height / 2.0, 1)
                        << "the age " << step.Text << " stands beside its row";
                    EXPECT_LE(step.Bounds.Left + step.Bounds.Width, row.Left);
                }
            std::vector<std::string> tenths;
            for (int age = 0; age < years; age += 10)
                tenths.push_back(std::to_string(age));
            EXPECT_EQ(ages, tenths);
        }
    }
}

// A text's width as the faces draw it, at most: a Chinese character or
// full-width mark an em, anything else (digits, ASCII) six tenths of one.
double WidestWidth(const std::string& text, int pixels) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length == 1 ? 0.6 * pixels : pixels;
        i += length;
    }
    return width;
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(Card, TextsFitTheirBoxesOnTheCardAndNeverOverlap) {
    const std::string widestBmi = "您的BMI值:39.99,体质:非常严重肥胖"; // the longest category
    for (const int years : {65, 98, 103, 120})
        for (const double now : {At(year{2025} / January / 1), EncodeDate(kBirth) + 0.5,
                                 EncodeDate(kBirth) + 200 * 365.0}) {
            SCOPED_TRACE(std::to_string(years) + " years, now " + std::to_string(now));
            const TCard card = MakeCard({EncodeDate(kBirth), years, now, widestBmi});
            std::vector<TRect> boxes;
            for (const TDrawStep& step : card.Steps) {
                const TRect& r = step.Bounds;
                EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= kCardSize.Width &&
                            r.Top + r.Height <= kCardSize.Height)
                    << step.Text;
                if (step.Kind != TDrawKind::Text) continue;
                EXPECT_LE(WidestWidth(step.Text, step.Font.PixelHeight()), r.Width) << step.Text;
                EXPECT_GE(r.Height, step.Font.PixelHeight()) << step.Text;
                for (const TRect& other : boxes)
                    EXPECT_FALSE(Overlap(r, other)) << step.Text;
                boxes.push_back(r);
            }
        }
}

// The heading band and the lived weeks are the window's panel red.
TEST(Card, IsTheWindowsRedAndFaces) {
    const TCard card = CardOf(kBirth, 98, At(year{2025} / January / 1));
    const TPainted painted(card);
    EXPECT_EQ(painted.At(5, 5)->Color, kPanelRed);
    EXPECT_EQ(kCardRed, kPanelRed);
    for (const TDrawStep& step : card.Steps) {
        if (step.Kind != TDrawKind::Text) continue;
        const bool heading = step.Text == kDieHeading || step.Text == kLeftHeading;
        const bool result = step.Text.find("享年") != std::string::npos || step.Text == kBmi;
        if (heading || result) {
            EXPECT_EQ(step.Font.Face, heading ? TFace::SansSerif : TFace::Song) << step.Text;
        }
    }
}

// What a picture's alternative says: every text once, in reading order.
TEST(Card, ItsTextAlternativeIsItsTextsInReadingOrder) {
    const TCard card = CardOf(kBirth, 98, At(year{2025} / January / 1));
    EXPECT_EQ(card.TextAlternative,
              kDieHeading + " 2088年04月25日 享年98岁 " + kLeftHeading +
                  " 759月,或者23124天 已活 34年7个月,或者12645天 已活 1801周,共 5096周 " + kBmi +
                  " " + kNotice);
    for (const std::string& text : card.Texts) {
        int drawn = 0;
        for (const TDrawStep& step : card.Steps)
            drawn += step.Kind == TDrawKind::Text && step.Text == text;
        EXPECT_EQ(drawn, 1) << text;
    }
}

// No height, weight or birth date: the facts have none to give, and the
// birth date is in no text.
TEST(Card, ShowsNoBirthDate) {
    for (const year_month_day birth : {year{1990} / May / 20, year{2016} / February / 29}) {
        const TCard card = CardOf(birth, 98, At(year{2025} / January / 1));
        const std::string year = std::to_string(static_cast<int>(birth.year()));
        for (const TDrawStep& step : card.Steps) {
            EXPECT_EQ(step.Text.find(year), std::string::npos) << step.Text;
            EXPECT_EQ(
                step.Text.find("月" + std::to_string(static_cast<unsigned>(birth.day())) + "日"),
                std::string::npos)
                << step.Text;
        }
    }
}

struct TLivedCase {
    year_month_day Birth, Today;
    const char* Lived;
};

class TimeLivedTest : public ::testing::TestWithParam<TLivedCase> {};

TEST_P(TimeLivedTest, WholeCalendarYearsMonthsAndDays) {
    const TLivedCase& c = GetParam();
    EXPECT_EQ(TimeLivedText(EncodeDate(c.Birth), At(c.Today, hours{0})), c.Lived);
}

// A month is full on the birth's day of the month, or on the last day of a
// month too short for it.
INSTANTIATE_TEST_SUITE_P(
    Months, TimeLivedTest,
    ::testing::Values(
        TLivedCase{year{1990} / May / 20, year{1991} / May / 19, "已活 0年11个月,或者364天"},
        TLivedCase{year{1990} / May / 20, year{1991} / May / 20, "已活 1年0个月,或者365天"},
        TLivedCase{year{1990} / January / 31, year{1990} / February / 27, "已活 0年0个月,或者27天"},
        TLivedCase{year{1990} / January / 31, year{1990} / February / 28, "已活 0年1个月,或者28天"},
        TLivedCase{year{1990} / January / 31, year{1990} / March / 30, "已活 0年1个月,或者58天"},
        TLivedCase{year{2016} / February / 29, year{2016} / March / 28, "已活 0年0个月,或者28天"},
        TLivedCase{year{2016} / February / 29, year{2020} / February / 29,
                   "已活 4年0个月,或者1461天"}));

TEST(Card, ItsFileIsNamedByTodaysDate) {
    EXPECT_EQ(CardFileName(year{2025} / January / 1), "talvane-20250101.png");
    EXPECT_EQ(CardFileName(year{2024} / December / 31), "talvane-20241231.png");
}

} // namespace
} // namespace talvane
