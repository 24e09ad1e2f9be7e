// The window's logic through a recording view: start-up, reset, the day
// list, the calculate request, the picture buttons, the links and the error box.
#include "engine/Calendar.h"
#include "tests/support/Addresses.h"
#include "tests/support/RecordedForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talvane {
namespace {

using namespace std::chrono;
using enum TComponentId;
using enum TMouseButton;

constexpr std::initializer_list<TComponentId> kLists = {cmbYear, cmbMonth, cmbDay,
                                                        cmbMind, cmbSex,   cmbSmoke};

// What the untouched selections give with a normal BMI: 90 + 3 + 5 + 0 = 98. Tests compare with it
// to show that a request used the defaults, so a change to a default selection or to one of these
// terms has to be made here too.
const std::string kDefaultExplanation =
    "性别(男):90岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:98岁";

std::string Name(TComponentId id) {
    return std::string(Component(id).Name);
}

// The recorded form, with the calculate button's picture while each box was open.
struct TWindow : TRecordedForm {
    // The calculate button's picture while each box was open.
    std::vector<TPicture> calcWhileOpen;

    TWindow() {
        // Notes the calculate button's picture each time a box opens. A test that sets its own
        // WhileBoxOpen replaces this one, and calcWhileOpen then stays empty unless the new
        // function fills it. The capture of this also means that a TWindow must not be copied or
        // moved.
        desktop.WhileBoxOpen = [this] { calcWhileOpen.push_back(view.Picture(imgBtnCalc)); };
    }

    void PickBirthDate(int year, int month, int day) {
        Pick(cmbYear, year - kFirstYear);
        Pick(cmbMonth, month - 1);
        Pick(cmbDay, day - 1);
    }

    // As the window system delivers it: the second press comes as a double click.
    void DoubleClick(TComponentId component) {
        Click(component);
        form.MouseDoubleClick(component, Left);
        form.MouseUp(component, Left, true);
    }

    // The front end's lists mirror the form's model.
    void ExpectListsShowTheModel() const {
        // The form keeps its own copy of each list and the view another. If they drift apart, the
        // user sees one pick while the request uses a different one, so both the items and the
        // selected index are compared.
        for (const TComponentId list : kLists) {
            SCOPED_TRACE(Name(list));
            EXPECT_EQ(view.List(list).Items, form.List(list).Items);
            EXPECT_EQ(view.List(list).Selected, form.List(list).ItemIndex);
        }
    }

    // The year isn't a parameter: a reset selects 2015 whatever year the clock shows, while the
    // month and day follow today's date.
    void ExpectDefaults(const std::string& month, const std::string& day) const {
        EXPECT_EQ(view.List(cmbYear).Text(), "2015");
        EXPECT_EQ(view.List(cmbMonth).Text(), month);
        EXPECT_EQ(view.List(cmbDay).Text(), day);
        EXPECT_EQ(view.List(cmbMind).Text(), "乐观");
        EXPECT_EQ(view.List(cmbSex).Text(), "男");
        EXPECT_EQ(view.List(cmbSmoke).Text(), "不吸烟");
        EXPECT_EQ(view.Text(txtHeight), "");
        EXPECT_EQ(view.Text(txtWeight), "");
        EXPECT_EQ(view.Caption(lblBmiMsg), "");
        EXPECT_EQ(view.Caption(lblDieDate), "");
        EXPECT_EQ(view.Caption(lblTimeLeft), "");
        EXPECT_EQ(view.Hint(lblDieDate), "");
        ExpectListsShowTheModel();
    }
};

class FormTest : public ::testing::Test, protected TWindow {};

// --- Start-up and reset ----------------------------------------------------------------------

TEST_F(FormTest, NothingIsShownBeforeFormCreate) {
    // Constructing the form must make no call on the view or the desktop, yet the button pictures
    // can already be asked for.
    EXPECT_TRUE(log.Calls.empty());
    EXPECT_EQ(form.PictureOf(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(form.PictureOf(imgBtnReset), TPicture::ResetRed);
}

TEST_F(FormTest, FirstView) {
    // Leftover values are planted in the view first, so that the checks for empty texts prove that
    // Created clears them and don't pass merely because nothing was ever set.
    view.Type(txtHeight, "170");
    view.Type(txtWeight, "60");
    view.SetCaption(lblDieDate, "stale");
    view.SetCaption(lblTimeLeft, "stale");
    view.SetCaption(lblBmiMsg, "stale");
    view.SetHint(lblDieDate, "stale");

    form.Created();
    // The focus has to wait for Showing; during creation the form must not ask for it.
    EXPECT_EQ(view.Focused(), std::nullopt);
    form.Showing();
    EXPECT_EQ(view.Focused(), cmbYear);

    ExpectDefaults("01", "01");
    const auto& years = view.List(cmbYear).Items;
    // 1915 to 2020, both included: 2020 - 1915 + 1 = 106.
    ASSERT_EQ(years.size(), 106u);
    for (std::size_t i = 0; i < years.size(); ++i)
        EXPECT_EQ(years[i], std::to_string(1915 + i));
    EXPECT_EQ(view.List(cmbMonth).Items.size(), 12u);
    EXPECT_EQ(view.List(cmbMonth).Items.back(), "12");
    EXPECT_EQ(view.List(cmbDay).Items.size(), 31u);
    EXPECT_EQ(view.List(cmbDay).Items.back(), "31");
    EXPECT_EQ(view.List(cmbMind).Items, (std::vector<std::string>{"一般", "乐观", "悲观", "伤感"}));
    EXPECT_EQ(view.List(cmbSex).Items, (std::vector<std::string>{"男", "女"}));
    EXPECT_EQ(view.List(cmbSmoke).Items, (std::vector<std::string>{"吸烟", "不吸烟"}));
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(view.Picture(imgBtnReset), TPicture::ResetRed);
    EXPECT_TRUE(desktop.Warnings.empty());
    EXPECT_TRUE(desktop.Errors.empty());
}

struct TTodayCase {
    year_month_day Today;
    std::string Month;
    std::size_t Days; // of that month in 2015, the year shown
    std::string Day;
};

void PrintTo(const TTodayCase& c, std::ostream* out) {
    *out << static_cast<int>(c.Today.year()) << '-' << static_cast<unsigned>(c.Today.month()) << '-'
         << static_cast<unsigned>(c.Today.day());
}

class ResetOnTodayTest : public FormTest, public ::testing::WithParamInterface<TTodayCase> {};

TEST_P(ResetOnTodayTest, SelectsTodaysMonthAndADayOf2015) {
    const TTodayCase& c = GetParam();
    // The clock is set before Open because the reset during creation reads it. The year in the
    // case plays no part in the result: 15 March 2026 selects month 03 and day 15 of 2015.
    desktop.Clock = {c.Today, hours{8}};
    Open();
    ExpectDefaults(c.Month, c.Day);
    EXPECT_EQ(view.List(cmbDay).Items.size(), c.Days);
}

INSTANTIATE_TEST_SUITE_P(Today, ResetOnTodayTest,
                         ::testing::Values(TTodayCase{2025y / January / 1, "01", 31, "01"},
                                           TTodayCase{2026y / March / 15, "03", 31, "15"},
                                           TTodayCase{2025y / April / 30, "04", 30, "30"},
                                           TTodayCase{2025y / July / 31, "07", 31, "31"},
                                           TTodayCase{2025y / December / 31, "12", 31, "31"},
                                           TTodayCase{2024y / February / 28, "02", 28, "28"},
                                           // 2015 has no 29 February: the first day instead.
                                           TTodayCase{2024y / February / 29, "02", 28, "01"}));

TEST_F(FormTest, AResetOnALeapDayLeavesADateThatExists) {
    // The reset selects 1 February 2015, since that year has no 29th. The calculation then proves
    // that it is a real date: 98 years are taken as 98 * 365 days, which falls 24 leap days short
    // of 1 February 2113 and gives 8 January.
    desktop.Clock = {2024y / February / 29, hours{8}};
    Open();
    Calculate("175", "70");
    EXPECT_TRUE(desktop.Errors.empty());
    EXPECT_EQ(view.Caption(lblDieDate), "2113年01月08日 享年98岁");
}

TEST_F(FormTest, TheResetButtonUndoesPicksAndResults) {
    Open();
    // Each list is moved off its default, so a list that the reset forgot would show in
    // ExpectDefaults or in the explanation at the end.
    PickBirthDate(1990, 5, 20);
    Pick(cmbMind, 2);
    Pick(cmbSex, 1);
    Pick(cmbSmoke, 0);
    Calculate("175", "70");
    ASSERT_NE(view.Caption(lblDieDate), "");
    ASSERT_NE(view.Hint(lblDieDate), "");

    desktop.Clock = {2026y / March / 15, hours{9}};
    // The focus is moved away first; otherwise it would still be on cmbYear from the start, and
    // the check below would prove nothing.
    view.TakeFocus(txtHeight);
    Click(imgBtnReset);
    ExpectDefaults("03", "15");
    EXPECT_EQ(view.Focused(), cmbYear);
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(view.Picture(imgBtnReset), TPicture::ResetRed);
    EXPECT_EQ(form.PictureOf(imgBtnReset), TPicture::ResetRed);

    // The request reads the reset selections, not the earlier picks.
    Calculate("175", "70");
    EXPECT_EQ(view.Hint(lblDieDate), kDefaultExplanation);
}

TEST_F(FormTest, AResetBuildsTheDayListOnceFromTodayNotFromThePickedDate) {
    Open();
    PickBirthDate(2016, 2, 29);
    desktop.Clock = {2025y / July / 31, hours{8}};
    // Needed because picking the birth date rebuilds the day list as well, and those calls would
    // be counted below.
    log.Calls.clear();
    Click(imgBtnReset);
    EXPECT_EQ(log.Count("SetItems(cmbDay)"), 1);
    EXPECT_EQ(view.List(cmbDay).Items.size(), 31u);
    ExpectDefaults("07", "31");
}

// --- Picks -----------------------------------------------------------------------------------

struct TDayListCase {
    int Year, Month, Day; // picked first
    TComponentId Then;    // cmbYear or cmbMonth
    int Value;            // the year or month picked then
    std::size_t Days;     // items of the rebuilt day list
    std::string Selected;
};

void PrintTo(const TDayListCase& c, std::ostream* out) {
    *out << c.Year << '-' << c.Month << '-' << c.Day << ", then " << Name(c.Then) << ' ' << c.Value;
}

class DayListTest : public FormTest, public ::testing::WithParamInterface<TDayListCase> {};

// A day the new month or year lacks is given up for the 1st; that list
// changes away from the focus, so a reader is told, by its name and day.
TEST_P(DayListTest, AYearOrMonthPickRebuildsTheDays) {
    const TDayListCase& c = GetParam();
    Open();
    PickBirthDate(c.Year, c.Month, c.Day);
    log.Calls.clear();
    Pick(c.Then, c.Then == cmbYear ? c.Value - kFirstYear : c.Value - 1);
    std::vector<std::string> calls{"SetItems(cmbDay)"};
    if (std::stoi(c.Selected) != c.Day) calls.push_back("Announce(生日 日 01)");
    EXPECT_EQ(log.Calls, calls);
    const auto& days = view.List(cmbDay).Items;
    ASSERT_EQ(days.size(), c.Days);
    EXPECT_EQ(days.back(), std::to_string(c.Days));
    EXPECT_EQ(view.List(cmbDay).Text(), c.Selected);
    ExpectListsShowTheModel();
}

// The selected day survives if the new month has it and otherwise falls back to the 1st, not to
// the month's last day: 31 March with April picked gives 01, not 30. From 29 February 2016 the
// year 2015 gives 01, while 2000, a leap year too, keeps 29.
INSTANTIATE_TEST_SUITE_P(Picks, DayListTest,
                         ::testing::Values(TDayListCase{2016, 1, 31, cmbMonth, 2, 29, "01"},
                                           TDayListCase{2016, 2, 29, cmbYear, 2015, 28, "01"},
                                           TDayListCase{2016, 2, 28, cmbYear, 2015, 28, "28"},
                                           TDayListCase{2015, 4, 30, cmbMonth, 5, 31, "30"},
                                           TDayListCase{2015, 3, 31, cmbMonth, 4, 30, "01"},
                                           TDayListCase{2016, 2, 29, cmbYear, 2000, 29, "29"},
                                           // The same item again: rebuilt, unchanged.
                                           TDayListCase{2015, 6, 17, cmbMonth, 6, 30, "17"}));

TEST_F(FormTest, OtherPicksChangeNothingElseButReachTheRequest) {
    Open();
    PickBirthDate(2016, 2, 29);
    log.Calls.clear();
    // Index 9 is the 10th, so the birth date for the request is 10 February 2016.
    Pick(cmbDay, 9);
    Pick(cmbMind, 3);
    Pick(cmbSex, 1);
    Pick(cmbSmoke, 0);
    EXPECT_TRUE(log.Calls.empty());
    EXPECT_EQ(view.List(cmbDay).Items.size(), 29u);
    ExpectListsShowTheModel();

    Calculate("175", "70");
    // 95 + 3 - 5 - 5 = 88 years, taken as 88 * 365 days. Between 10 February 2016 and 10 February
    // 2104 lie 21 leap days, 2100 having none, so the date falls 21 days earlier, on 20 January.
    EXPECT_EQ(view.Caption(lblDieDate), "2104年01月20日 享年88岁");
    EXPECT_EQ(view.Hint(lblDieDate),
              "性别(女):95岁\n体质(正常范围):+3岁\n心态(伤感):-5岁\n抽烟(吸烟):-5岁\n合计:88岁");
}

// The lists' picks as a page shows them when its program comes: taken in
// the form's order whatever order the user made them in, with the same
// outcome as the same picks made once the form was there.
struct TEarlyPicksCase {
    const char* Name;
    year_month_day Today;
    std::vector<TForm1::TPick> Picks; // in the order the page gives them
    std::string Year, Month, Day;
};

void PrintTo(const TEarlyPicksCase& c, std::ostream* out) {
    *out << c.Name;
}

class EarlyPicksTest : public FormTest, public ::testing::WithParamInterface<TEarlyPicksCase> {};

TEST_P(EarlyPicksTest, AreTakenAsTheUsersOwn) {
    const TEarlyPicksCase& c = GetParam();
    desktop.Clock = {c.Today, hours{8}};
    Open();
    for (const TForm1::TPick& pick : c.Picks) // the lists show them already
        view.ShowPick(pick.List, pick.Index);
    form.TakePicks(c.Picks);
    EXPECT_EQ(view.List(cmbYear).Text(), c.Year);
    EXPECT_EQ(view.List(cmbMonth).Text(), c.Month);
    EXPECT_EQ(view.List(cmbDay).Text(), c.Day);
    ExpectListsShowTheModel();
}

INSTANTIATE_TEST_SUITE_P(
    Picks, EarlyPicksTest,
    ::testing::Values(TEarlyPicksCase{"a date the month has",
                                      2026y / January / 4,
                                      {{cmbDay, 27}, {cmbMonth, 1}, {cmbYear, 1990 - kFirstYear}},
                                      "1990",
                                      "02",
                                      "28"},
                      // Today's month lacks the day: it still counts for the month picked.
                      TEarlyPicksCase{"a day today's month lacks",
                                      2026y / February / 10,
                                      {{cmbDay, 29}, {cmbMonth, 2}, {cmbYear, 1990 - kFirstYear}},
                                      "1990",
                                      "03",
                                      "30"},
                      // As when April is picked with the 31st shown: the 1st.
                      TEarlyPicksCase{"a day the month lacks",
                                      2026y / January / 4,
                                      {{cmbDay, 30}, {cmbMonth, 3}, {cmbYear, 1990 - kFirstYear}},
                                      "1990",
                                      "04",
                                      "01"},
                      TEarlyPicksCase{"the 29th of a leap February",
                                      2026y / July / 31,
                                      {{cmbYear, 2016 - kFirstYear}, {cmbDay, 28}, {cmbMonth, 1}},
                                      "2016",
                                      "02",
                                      "29"},
                      TEarlyPicksCase{
                          "none: the reset's", 2026y / July / 31, {}, "2015", "07", "31"}));

TEST_F(FormTest, EarlyPicksCalculateAsLivePicks) {
    const std::vector<TForm1::TPick> picks = {{cmbSmoke, 0}, {cmbDay, 27},
                                              {cmbMind, 2},  {cmbMonth, 1},
                                              {cmbSex, 1},   {cmbYear, 1990 - kFirstYear}};
    Open();
    for (const TForm1::TPick& pick : picks)
        view.ShowPick(pick.List, pick.Index);
    form.TakePicks(picks);
    Calculate("175", "70");
    EXPECT_EQ(view.Caption(lblDieDate), "2073年02月07日 享年83岁");

    TWindow live;
    live.Open();
    live.PickBirthDate(1990, 2, 28);
    live.Pick(cmbSex, 1);
    live.Pick(cmbMind, 2);
    live.Pick(cmbSmoke, 0);
    live.Calculate("175", "70");
    EXPECT_EQ(view.Caption(lblDieDate), live.view.Caption(lblDieDate));
    EXPECT_EQ(view.Hint(lblDieDate), live.view.Hint(lblDieDate));
}

// Why a birth date that does not exist needs an index outside the list.
TEST_F(FormTest, ValidPicksNeverLeaveADayTheMonthLacks) {
    Open();
    // Both ends of the year list, with leap years and common years among them, so that a change of
    // year can add or remove 29 February.
    const int years[] = {1915, 1916, 2000, 2015, 2016, 2020};
    const auto expectADateThatExists = [&] {
        const int year = std::stoi(form.List(cmbYear).Text());
        const int month = std::stoi(form.List(cmbMonth).Text());
        const auto days = static_cast<std::size_t>(
            DaysOfMonth(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)));
        ASSERT_EQ(form.List(cmbDay).Items.size(), days) << year << '-' << month;
        // An ASSERT because std::stoi throws on an empty text. Inside this lambda it returns from
        // the lambda alone, so the sweep goes on with the next date after a failure.
        ASSERT_NE(form.List(cmbDay).Text(), "") << year << '-' << month;
        EXPECT_TRUE(IsValidDate(year, month, std::stoi(form.List(cmbDay).Text())))
            << year << '-' << month << '-' << form.List(cmbDay).Text();
    };
    // The last day of the month: the one most likely to be missing after.
    const auto pickLastDay = [&](int year, int month) {
        Pick(cmbYear, year - kFirstYear);
        Pick(cmbMonth, month - 1);
        Pick(cmbDay, static_cast<int>(form.List(cmbDay).Items.size()) - 1);
    };
    for (const int year : years) {
        for (int month = 1; month <= 12; ++month) {
            for (const int otherYear : years) {
                // The starting date is picked anew for each change, since the change before may
                // have moved the day back to the 1st. All in all 6 * 12 * (6 + 12) = 1296 changes
                // are tried.
                pickLastDay(year, month);
                Pick(cmbYear, otherYear - kFirstYear);
                expectADateThatExists();
            }
            for (int otherMonth = 1; otherMonth <= 12; ++otherMonth) {
                pickLastDay(year, month);
                Pick(cmbMonth, otherMonth - 1);
                expectADateThatExists();
            }
        }
    }
    ExpectListsShowTheModel();
}

// --- The calculate request -------------------------------------------------------------------

TEST_F(FormTest, CalculateShowsTheResultsWhileTheButtonIsPressed) {
    Open();
    PickBirthDate(1990, 5, 20);
    log.Calls.clear();
    Calculate("175", "70");
    // 70 / 1.75² = 22.857, shown rounded to two decimals. The height is entered in centimetres and
    // the weight in kilograms.
    EXPECT_EQ(view.Caption(lblBmiMsg), "您的BMI值:22.86,体质:正常范围");
    // 98 years of 365 days from 20 May 1990. The 25 leap days up to 20 May 2088 are not added, so
    // the date comes 25 days earlier, on 25 April.
    EXPECT_EQ(view.Caption(lblDieDate), "2088年04月25日 享年98岁");
    EXPECT_EQ(view.Caption(lblTimeLeft), "759月,或者23124天");
    EXPECT_EQ(view.Hint(lblDieDate), kDefaultExplanation);
    EXPECT_TRUE(desktop.Warnings.empty());
    EXPECT_TRUE(desktop.Errors.empty());
    EXPECT_EQ(view.Text(txtHeight), "175");
    EXPECT_EQ(view.Text(txtWeight), "70");
    EXPECT_EQ(view.Focused(), cmbYear);

    const int pressed = log.Position("ShowPicture(imgBtnCalc, CalcGold)");
    const int message = log.Position("SetCaption(lblBmiMsg, 您的BMI值:22.86,体质:正常范围)");
    const int dieDate = log.Position("SetCaption(lblDieDate, 2088年04月25日 享年98岁)");
    const int released = log.Position("ShowPicture(imgBtnCalc, CalcRed)");
    // Makes sure that the first call was found at all; the three comparisons after it then force
    // each later call to stand behind the one before. The results thus appear while the gold
    // picture is still shown.
    EXPECT_LE(0, pressed);
    EXPECT_LT(pressed, message);
    EXPECT_LT(message, dieDate);
    EXPECT_LT(dieDate, released);
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
}

struct TEstimateCase {
    int Year, Month, Day;
    int Sex, Mind, Smoke; // list indexes
    std::string Height, Weight;
    std::string BmiMessage, DieDate, TimeLeft, Explanation;
};

void PrintTo(const TEstimateCase& c, std::ostream* out) {
    *out << c.Year << '-' << c.Month << '-' << c.Day << ' ' << c.Height << '/' << c.Weight;
}

class EstimateTest : public FormTest, public ::testing::WithParamInterface<TEstimateCase> {};

TEST_P(EstimateTest, TheSelectionsReachTheEstimate) {
    const TEstimateCase& c = GetParam();
    Open();
    // The birth date and the three selections come from the row instead of the defaults, so two
    // lists mixed up on their way to the estimate would change a term of the explanation.
    PickBirthDate(c.Year, c.Month, c.Day);
    Pick(cmbSex, c.Sex);
    Pick(cmbMind, c.Mind);
    Pick(cmbSmoke, c.Smoke);
    Calculate(c.Height, c.Weight);
    EXPECT_EQ(view.Caption(lblBmiMsg), c.BmiMessage);
    EXPECT_EQ(view.Caption(lblDieDate), c.DieDate);
    EXPECT_EQ(view.Caption(lblTimeLeft), c.TimeLeft);
    EXPECT_EQ(view.Hint(lblDieDate), c.Explanation);
}

// The time left carries no sign. In the first row the date of death, 16 December 1979, is past:
// the 16453 days are the distance to 1 January 2025, the day that fits the other rows as well. The
// ages can be checked by adding up the terms, here 90 - 10 - 10 - 5 = 65. The first row's BMI, 90
// / 1.5² = 40, sits right on the bound of the heaviest class.
INSTANTIATE_TEST_SUITE_P(
    Extremes, EstimateTest,
    ::testing::Values(
        TEstimateCase{1915, 1, 1, 0, 2, 0, "150", "90", "您的BMI值:40,体质:非常严重肥胖",
                      "1979年12月16日 享年65岁", "540月,或者16453天",
                      "性别(男):90岁\n体质(非常严重肥胖):-10岁\n心态(悲观):-10岁\n抽烟(吸烟):-5岁\n"
                      "合计:65岁"},
        TEstimateCase{2020, 12, 31, 1, 1, 1, "175", "70", "您的BMI值:22.86,体质:正常范围",
                      "2123年12月07日 享年103岁", "1187月,或者36132天",
                      "性别(女):95岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n"
                      "合计:103岁"},
        // The BMI's own smallest cases, through the window: 100 cm with half a
        // kilogram, and with exactly one.
        TEstimateCase{
            1990, 5, 20, 0, 1, 1, "100", "0.5", "您的BMI值:0.5,体质:体重过低",
            "2080年04月27日 享年90岁", "663月,或者20204天",
            "性别(男):90岁\n体质(体重过低):-5岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:90岁"},
        TEstimateCase{
            1990, 5, 20, 0, 1, 1, "100", "1", "您的BMI值:1,体质:体重过低",
            "2080年04月27日 享年90岁", "663月,或者20204天",
            "性别(男):90岁\n体质(体重过低):-5岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:90岁"}));

struct TRejectedCase {
    std::string Height, Weight;
    std::string Warning;
    TComponentId Rejected;
};

void PrintTo(const TRejectedCase& c, std::ostream* out) {
    *out << '"' << c.Height << "\" / \"" << c.Weight << '"';
}

class RejectedEntryTest : public FormTest, public ::testing::WithParamInterface<TRejectedCase> {};

// The box first; the entry is selected and focused only once it is closed.
TEST_P(RejectedEntryTest, WarnsThenSelectsAndFocusesTheEntry) {
    const TRejectedCase& c = GetParam();
    Open();
    PickBirthDate(1990, 5, 20);
    Calculate("175", "70");
    const std::string message = view.Caption(lblBmiMsg), dieDate = view.Caption(lblDieDate),
                      timeLeft = view.Caption(lblTimeLeft), hint = view.Hint(lblDieDate);
    log.Calls.clear();
    bool selectedWhileOpen = true;
    std::optional<TComponentId> focusWhileOpen;
    desktop.WhileBoxOpen = [&] {
        selectedWhileOpen = view.AllSelected(c.Rejected);
        focusWhileOpen = view.Focused();
        calcWhileOpen.push_back(view.Picture(imgBtnCalc));
    };

    Calculate(c.Height, c.Weight);

    const std::string entry = Name(c.Rejected);
    std::vector<std::string> expected = {"ShowPicture(imgBtnCalc, CalcGold)",
                                         "EntryText(txtHeight)"};
    // The weight is read only after a valid height.
    if (c.Rejected == txtWeight) expected.push_back("EntryText(txtWeight)");
    // The previous calculation's card goes with the request that ended in a box.
    expected.insert(expected.end(),
                    {"ShowWarning(" + c.Warning + ")", "SelectAll(" + entry + ")",
                     "Focus(" + entry + ")", "ShowCard(none)", "ShowPicture(imgBtnCalc, CalcRed)"});
    EXPECT_EQ(log.Calls, expected);
    ASSERT_EQ(desktop.Warnings.size(), 1u);
    EXPECT_EQ(calcWhileOpen, std::vector<TPicture>{TPicture::CalcGold});
    EXPECT_FALSE(selectedWhileOpen);
    EXPECT_EQ(focusWhileOpen, cmbYear);

    EXPECT_TRUE(view.AllSelected(c.Rejected));
    EXPECT_FALSE(view.AllSelected(c.Rejected == txtHeight ? txtWeight : txtHeight));
    EXPECT_EQ(view.Focused(), c.Rejected);
    EXPECT_EQ(view.Text(txtHeight), c.Height);
    EXPECT_EQ(view.Text(txtWeight), c.Weight);
    EXPECT_EQ(view.Caption(lblBmiMsg), message);
    EXPECT_EQ(view.Caption(lblDieDate), dieDate);
    EXPECT_EQ(view.Caption(lblTimeLeft), timeLeft);
    EXPECT_EQ(view.Hint(lblDieDate), hint);
    EXPECT_TRUE(desktop.Errors.empty());
}

// When both entries are bad, as in the second and third rows, the height alone is reported. The
// user meets the weight's warning on the next try.
INSTANTIATE_TEST_SUITE_P(
    Entries, RejectedEntryTest,
    ::testing::Values(TRejectedCase{"", "70", "无效的数值", txtHeight},
                      TRejectedCase{"170cm", "", "无效的数值", txtHeight},
                      TRejectedCase{"abc", "xyz", "无效的数值", txtHeight},
                      TRejectedCase{"300", "70", "身高不在正常范围内", txtHeight},
                      TRejectedCase{"0", "70", "身高不在正常范围内", txtHeight},
                      TRejectedCase{"175", "abc", "无效的体重数值", txtWeight},
                      TRejectedCase{"175", "", "无效的体重数值", txtWeight},
                      TRejectedCase{"175", "-1", "体重不在正常范围内", txtWeight},
                      TRejectedCase{"175", "250.5", "体重不在正常范围内", txtWeight}));

TEST_F(FormTest, ABmiThatRoundsToZeroChangesNothing) {
    Open();
    view.SetCaption(lblBmiMsg, "before");
    log.Calls.clear();
    // Both entries are within their ranges, but 0.01 / 2.5² = 0.0016 rounds to 0.00 at two
    // decimals. The request then ends without a caption, a warning or an error, and the button is
    // simply released.
    Calculate("250", "0.01");
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ShowPicture(imgBtnCalc, CalcGold)",
                                                   "EntryText(txtHeight)", "EntryText(txtWeight)",
                                                   "ShowPicture(imgBtnCalc, CalcRed)"}));
    EXPECT_EQ(view.Caption(lblBmiMsg), "before");
    EXPECT_TRUE(desktop.Warnings.empty());
    EXPECT_TRUE(desktop.Errors.empty());
}

// A list always has a picked item: an index it has no item at (a pick the
// page made before the program came, into a list rebuilt since) falls back
// as a rebuild does, the day to the 1st; any other list keeps its pick. So
// the lists never make a birth date that does not exist.
TEST_F(FormTest, APickOfNoItemFallsBackAndTheDateStaysADate) {
    Open();
    PickBirthDate(2015, 2, 28);
    log.Calls.clear();
    Pick(cmbDay, 28); // the 29th of a 28-day February
    EXPECT_EQ(view.List(cmbDay).Text(), "01");
    EXPECT_EQ(form.List(cmbDay).ItemIndex, 0);
    // The view had already shown the impossible pick, so the form must send it the list again.
    // Correcting its own index alone would leave the two apart.
    EXPECT_EQ(log.Calls, std::vector<std::string>{"SetItems(cmbDay)"});
    Pick(cmbDay, -1);
    EXPECT_EQ(view.List(cmbDay).Text(), "01");
    // The list of moods has the indexes 0 to 3, so 4 is just past its end; -1 stands for no item.
    // Both must leave the earlier picks in place.
    Pick(cmbMind, 4);
    Pick(cmbSex, -1);
    EXPECT_EQ(view.List(cmbMind).Text(), "乐观");
    EXPECT_EQ(view.List(cmbSex).Text(), "男");
    ExpectListsShowTheModel();

    Calculate("175", "70"); // born 2015-02-01
    EXPECT_TRUE(desktop.Errors.empty());
    EXPECT_EQ(view.Caption(lblDieDate), "2113年01月08日 享年98岁");
}

// Results shown again as they were on another window (a page back
// without its back/forward cache): the same texts, the BMI message a link
// again, nothing announced; and emptied as a reset empties them.
TEST_F(FormTest, ResultsShownAgainAsTheyWere) {
    TWindow before;
    before.Open();
    before.PickBirthDate(1990, 5, 20);
    before.Calculate("175", "70");
    const TForm1::TShownResults results = before.form.Results();
    ASSERT_EQ(results.DieDate, "2088年04月25日 享年98岁");

    Open();
    form.ShowResults(results);
    for (const TComponentId label : {lblBmiMsg, lblDieDate, lblTimeLeft}) {
        SCOPED_TRACE(Name(label));
        EXPECT_EQ(view.Caption(label), before.view.Caption(label));
        EXPECT_EQ(view.Offered(label), before.view.Offered(label));
        EXPECT_EQ(form.Reading(label).Description, before.form.Reading(label).Description);
        EXPECT_EQ(form.Reading(label).Shown, before.form.Reading(label).Shown);
    }
    EXPECT_EQ(view.Hint(lblDieDate), before.view.Hint(lblDieDate));
    EXPECT_EQ(form.Results(), results);
    EXPECT_TRUE(view.Announced().empty());
    EXPECT_TRUE(desktop.Errors.empty());

    form.ShowResults({});
    EXPECT_EQ(form.Results(), TForm1::TShownResults{});
    EXPECT_FALSE(view.Offered(lblBmiMsg));
    EXPECT_EQ(view.Hint(lblDieDate), "");
}

TEST_F(FormTest, AnAbsurdlySmallHeightOverflowsBeforeAnyResult) {
    Open();
    PickBirthDate(1990, 5, 20);
    Calculate("175", "70");
    const std::string message = view.Caption(lblBmiMsg), dieDate = view.Caption(lblDieDate);
    log.Calls.clear();

    // 1e-160 cm passes the height check, as it is above 0, but it is 1e-162 m, and 250 / (1e-162)²
    // would be 2.5e326, beyond the largest double of about 1.8e308. The engine's error ends in the
    // box, which adds the period.
    Calculate("1e-160", "250");
    ASSERT_EQ(desktop.Errors.size(), 1u);
    EXPECT_EQ(desktop.Errors[0], "Floating point overflow.");
    EXPECT_EQ(calcWhileOpen, std::vector<TPicture>{TPicture::CalcGold});
    EXPECT_EQ(view.Caption(lblBmiMsg), message);
    EXPECT_EQ(view.Caption(lblDieDate), dieDate);
    EXPECT_EQ(log.Count("SetCaption(lblBmiMsg, " + message + ")"), 0);
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
    EXPECT_TRUE(desktop.Warnings.empty());
}

// The error box is the last safety net: where showing it fails, that
// failure is the front end's, which forwarded the event, and the window
// goes on taking input once it has returned.
TEST_F(FormTest, AnErrorBoxThatFailsReachesTheFrontEnd) {
    Open();
    desktop.ErrorBoxFails = true;
    view.Type(txtHeight, "1e-160");
    view.Type(txtWeight, "250");
    // The exception passes through Press to the caller. The calculation below then shows that the
    // failed request left neither the busy state nor the pressed picture behind.
    EXPECT_THROW(form.Press(imgBtnCalc), std::runtime_error);
    EXPECT_EQ(log.Count("ShowError(Floating point overflow.)"), 1);

    desktop.ErrorBoxFails = false;
    Calculate("175", "70");
    EXPECT_EQ(view.Caption(lblBmiMsg), "您的BMI值:22.86,体质:正常范围");
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
}

struct TSeparatorCase {
    std::string Separator, Height, Weight;
    std::string BmiMessage; // "" when an entry is rejected
    std::string Warning;    // "" when both are accepted
};

void PrintTo(const TSeparatorCase& c, std::ostream* out) {
    *out << '"' << c.Separator << "\": \"" << c.Height << "\" / \"" << c.Weight << '"';
}

class SeparatorTest : public FormTest, public ::testing::WithParamInterface<TSeparatorCase> {};

TEST_P(SeparatorTest, TheEntriesAndTheMessageUseTheLocaleSeparator) {
    const TSeparatorCase& c = GetParam();
    // Set before Open, so that the form has the separator from its creation on, whether it asks
    // for it once or at each request.
    desktop.Separator = c.Separator;
    Open();
    Calculate(c.Height, c.Weight);
    EXPECT_EQ(view.Caption(lblBmiMsg), c.BmiMessage);
    if (c.Warning.empty()) {
        EXPECT_TRUE(desktop.Warnings.empty());
        EXPECT_NE(view.Caption(lblDieDate), "");
    } else {
        ASSERT_EQ(desktop.Warnings.size(), 1u);
        EXPECT_EQ(desktop.Warnings[0], c.Warning);
    }
}

// The locale's separator alone is accepted: with a comma, 175.5 is no number, and with a point,
// 175,5 is none. The same separator is used in the message, where 22,86 is followed by the comma
// of the sentence. In the second row 72.25 / 1.7² is exactly 25, and no decimals are shown.
INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorTest,
    ::testing::Values(TSeparatorCase{",", "1,75e2", "70", "您的BMI值:22,86,体质:正常范围", ""},
                      TSeparatorCase{",", "1,7e2", "72,25", "您的BMI值:25,体质:肥胖前期", ""},
                      TSeparatorCase{",", "175.5", "70", "", "无效的数值"},
                      TSeparatorCase{",", "175", "70.5", "", "无效的体重数值"},
                      TSeparatorCase{".", "175,5", "70", "", "无效的数值"},
                      TSeparatorCase{".", "1.75e2", "70", "您的BMI值:22.86,体质:正常范围", ""}));

// --- The picture buttons ---------------------------------------------------------------------

struct TButtonCase {
    TComponentId Button;
    TPicture Pressed, Released;
    std::string Action; // the first call its click makes
};

void PrintTo(const TButtonCase& c, std::ostream* out) {
    *out << Name(c.Button);
}

class PictureButtonTest : public FormTest, public ::testing::WithParamInterface<TButtonCase> {
protected:
    // A member may read GetParam() this early because GoogleTest sets the parameter before it
    // constructs the fixture.
    const TButtonCase& c = GetParam();

    // Builds the text of a log entry, so it must match the wording of the recording view letter by
    // letter.
    std::string Shows(TPicture picture) const {
        return "ShowPicture(" + Name(c.Button) + ", " + PictureName(picture) + ")";
    }
    int Runs() const { return log.Count(c.Action); }
    // The form's own idea of the picture and the one the view was told to show are compared
    // separately; they must agree after each event.
    void ExpectShows(TPicture picture) const {
        EXPECT_EQ(view.Picture(c.Button), picture);
        EXPECT_EQ(form.PictureOf(c.Button), picture);
    }
    // The action ran once, between the pressed and the released picture.
    void ExpectRanOnceWhilePressed() const {
        EXPECT_EQ(Runs(), 1);
        // The order in the log is pressed picture, action, released picture. A button released
        // before its action would not look pressed while a box is open.
        EXPECT_LT(log.Position(Shows(c.Pressed)), log.Position(c.Action));
        EXPECT_LT(log.Position(c.Action), log.Position(Shows(c.Released)));
        ExpectShows(c.Released);
    }
};

TEST_P(PictureButtonTest, ALeftClickRunsItsActionWhilePressed) {
    Open();
    form.MouseDown(c.Button, Left);
    ExpectShows(c.Pressed);
    // The press changes the picture and nothing more; the action waits for the release, so the
    // user can still move away and cancel it.
    EXPECT_EQ(Runs(), 0);
    form.MouseUp(c.Button, Left, true);
    ExpectRanOnceWhilePressed();
    Click(c.Button);
    EXPECT_EQ(Runs(), 2);
}

TEST_P(PictureButtonTest, ALeftReleaseOutsideRunsNothing) {
    Open();
    form.MouseDown(c.Button, Left);
    // The last argument tells whether the pointer was still inside the button. Released outside,
    // the click is given up for good, and the later release inside finds no press to complete.
    form.MouseUp(c.Button, Left, false);
    ExpectShows(c.Released);
    // Nor does a later release without a new press.
    form.MouseUp(c.Button, Left, true);
    EXPECT_EQ(Runs(), 0);
}

TEST_P(PictureButtonTest, OtherButtonsShowThePressButRunNothing) {
    Open();
    for (const TMouseButton button : {Right, Middle}) {
        form.MouseDown(c.Button, button);
        ExpectShows(c.Pressed);
        form.MouseUp(c.Button, button, true);
        ExpectShows(c.Released);
    }
    EXPECT_EQ(Runs(), 0);
}

TEST_P(PictureButtonTest, OnlyTheLeftReleaseCompletesTheClick) {
    Open();
    // The left press must outlast a complete press and release of the right button that takes
    // place in between.
    form.MouseDown(c.Button, Left);
    form.MouseDown(c.Button, Right);
    form.MouseUp(c.Button, Right, true);
    EXPECT_EQ(Runs(), 0);
    form.MouseUp(c.Button, Left, true);
    EXPECT_EQ(Runs(), 1);
}

TEST_P(PictureButtonTest, ADoubleClickRunsItOnce) {
    Open();
    Click(c.Button);
    form.MouseDoubleClick(c.Button, Left);
    // The second press of a double click looks like any other press, but its release does not run
    // the action again, so the count stays at 1.
    ExpectShows(c.Pressed);
    form.MouseUp(c.Button, Left, true);
    ExpectShows(c.Released);
    EXPECT_EQ(Runs(), 1);
}

// A double click of the right button while the left holds the button is
// two presses and releases of the right: each shows its picture, and it
// takes nothing from the left press, whose release inside still runs the
// request once.
TEST_P(PictureButtonTest, ARightDoubleClickWhileTheLeftIsHeldLeavesTheLeftClick) {
    Open();
    form.MouseDown(c.Button, Left);
    form.MouseDown(c.Button, Right);
    form.MouseUp(c.Button, Right, true);
    ExpectShows(c.Released);
    form.MouseDoubleClick(c.Button, Right);
    ExpectShows(c.Pressed);
    form.MouseUp(c.Button, Right, true);
    EXPECT_EQ(Runs(), 0);
    form.MouseUp(c.Button, Left, true);
    EXPECT_EQ(Runs(), 1);
    ExpectShows(c.Released);
    form.MouseUp(c.Button, Left, true);
    EXPECT_EQ(Runs(), 1);
}

TEST_P(PictureButtonTest, AnAssistivePressRunsItOnce) {
    Open();
    form.Press(c.Button);
    // An assistive press comes without mouse events, yet it must go through the same two pictures
    // around its action.
    ExpectRanOnceWhilePressed();
}

TEST_P(PictureButtonTest, AReleaseWithoutAPressRunsNothing) {
    Open();
    form.MouseUp(c.Button, Left, true);
    EXPECT_EQ(Runs(), 0);
    ExpectShows(c.Released);
}

// The last argument names the tests after the buttons instead of numbering them. GoogleTest
// accepts just letters, digits and underscores in such names, and each must be unique. The action
// of each button is the first call its request makes, so counting that call counts the requests.
INSTANTIATE_TEST_SUITE_P(Buttons, PictureButtonTest,
                         ::testing::Values(TButtonCase{imgBtnCalc, TPicture::CalcGold,
                                                       TPicture::CalcRed, "EntryText(txtHeight)"},
                                           TButtonCase{imgBtnReset, TPicture::ResetGold,
                                                       TPicture::ResetRed,
                                                       "ClearEntry(txtHeight)"}),
                         [](const auto& info) { return Name(info.param.Button); });

// A release reaching the button while its box is open starts no second request.
TEST_F(FormTest, AStrayReleaseWhileTheBoxIsOpenRunsNoSecondRequest) {
    Open();
    desktop.WhileBoxOpen = [&] {
        // The test for one warning keeps a mistake from running away: if the stray release did
        // start a request, its own box would call this function again, and so on without end.
        if (desktop.Warnings.size() == 1) form.MouseUp(imgBtnCalc, Left, true);
    };
    Click(imgBtnCalc);
    EXPECT_EQ(desktop.Warnings.size(), 1u);
    EXPECT_EQ(log.Count("EntryText(txtHeight)"), 1);
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
}

// An assistive technology's presses reach the form past the modal box: while
// one request's box is open, neither a second calculation nor a reset starts.
TEST_F(FormTest, AssistivePressesWhileTheBoxIsOpenAreIgnored) {
    Open();
    // The height stays empty, so the press below opens the warning box. The weight is there for a
    // reset to clear, should one slip through.
    view.Type(txtWeight, "70");
    desktop.WhileBoxOpen = [&] {
        if (desktop.Warnings.size() != 1) return;
        // Typed while the box is open, as a trace: a reset would empty it, so finding 80
        // afterwards shows that none ran. The size check above keeps a wrongly opened second box
        // from repeating all this.
        view.Type(txtWeight, "80");
        form.Press(imgBtnCalc);
        form.Press(imgBtnCalc);
        form.Press(imgBtnReset);
        form.Press(lblAd1);
    };
    form.Press(imgBtnCalc);
    EXPECT_EQ(desktop.Warnings.size(), 1u);
    EXPECT_EQ(log.Count("ClearEntry(txtWeight)"), 0);
    EXPECT_EQ(view.Text(txtWeight), "80");
    EXPECT_TRUE(desktop.Addresses.empty());
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(view.Picture(imgBtnReset), TPicture::ResetRed);
    // Once the box is closed the window answers again.
    form.Press(imgBtnReset);
    EXPECT_EQ(view.Text(txtWeight), "");
}

// --- Boxes that stay open --------------------------------------------------------------------

// Where a box does not block (a browser's dialog), the request waits in it:
// nothing it does after the box happens before the box is closed, and the
// window takes no other click meanwhile.
struct THeldBoxCase {
    const char* Name;
    std::string Height, Weight, Box;
    std::vector<std::string> AfterClosing;
};

void PrintTo(const THeldBoxCase& c, std::ostream* out) {
    *out << c.Name;
}

class HeldBoxTest : public FormTest, public ::testing::WithParamInterface<THeldBoxCase> {};

TEST_P(HeldBoxTest, WhatFollowsABoxWaitsUntilItIsClosed) {
    const THeldBoxCase& c = GetParam();
    Open();
    // From here on a box stays open until CloseBox, and the call that opened it returns at once.
    // So MouseUp comes back below with the request half done, and the form has to report itself
    // busy and keep the gold picture.
    desktop.HoldsBoxes = true;
    view.Type(txtHeight, c.Height);
    view.Type(txtWeight, c.Weight);
    form.MouseDown(imgBtnCalc, Left);
    form.MouseUp(imgBtnCalc, Left, true);
    ASSERT_TRUE(desktop.BoxOpen());
    EXPECT_EQ(log.Calls.back(), c.Box);
    EXPECT_TRUE(form.Busy());
    EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcGold);

    // What reaches the window meanwhile starts nothing.
    const std::size_t before = log.Calls.size();
    form.Press(imgBtnCalc);
    form.Press(imgBtnReset);
    form.Press(lblAd1);
    EXPECT_EQ(log.Calls.size(), before);

    desktop.CloseBox();
    // The rest of the request follows the closing in the same order as with a box that blocks, and
    // the release of the button comes last. After an error nothing is left to do but that release.
    std::vector<std::string> expected = {"CloseBox()"};
    expected.insert(expected.end(), c.AfterClosing.begin(), c.AfterClosing.end());
    expected.push_back("ShowPicture(imgBtnCalc, CalcRed)");
    EXPECT_EQ(
        std::vector<std::string>(log.Calls.begin() + static_cast<long>(before), log.Calls.end()),
        expected);
    EXPECT_FALSE(form.Busy());
    EXPECT_FALSE(desktop.BoxOpen());

    // The window answers again.
    form.Press(imgBtnReset);
    EXPECT_EQ(view.Text(txtHeight), "");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, HeldBoxTest,
    ::testing::Values(THeldBoxCase{"warning",
                                   "",
                                   "70",
                                   "ShowWarning(无效的数值)",
                                   {"SelectAll(txtHeight)", "Focus(txtHeight)"}},
                      THeldBoxCase{
                          "error", "1e-160", "250", "ShowError(Floating point overflow.)", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A form gone while its box is open (the page closed, say): the box's late
// closing resumes nothing, and nothing of the waiting request is left over.
TEST(FormHeldBox, AClosingAfterTheFormIsGoneResumesNothing) {
    TCallLog log;
    TRecordingView view(log);
    TRecordingDesktop desktop(log);
    desktop.HoldsBoxes = true;
    {
        // The inner block ends the form's life while its box is still open; the view and the
        // desktop outlive it, so the late closing can still be logged.
        TForm1 form(view, desktop);
        form.Created();
        form.Press(imgBtnCalc); // an empty height: the warning box stays open
        ASSERT_TRUE(desktop.BoxOpen());
    }
    const std::size_t before = log.Calls.size();
    desktop.CloseBox();
    EXPECT_EQ(log.Calls.size(), before + 1); // the closing itself, nothing after it
}

// --- Links -----------------------------------------------------------------------------------

struct TLinkCase {
    TComponentId Label;
    std::string Address;
};

void PrintTo(const TLinkCase& c, std::ostream* out) {
    *out << Name(c.Label);
}

class LinkTest : public FormTest, public ::testing::WithParamInterface<TLinkCase> {};

TEST_P(LinkTest, ALeftClickOpensItsAddressOnce) {
    const TLinkCase& c = GetParam();
    Open();
    Click(c.Label);
    EXPECT_EQ(log.Calls, std::vector<std::string>{"OpenAddress(" + c.Address + ")"});
    // Two presses and two releases, but the address opens once more and not twice, which makes 2
    // with the click before.
    DoubleClick(c.Label);
    EXPECT_EQ(desktop.Addresses.size(), 2u);

    Click(c.Label, Right);
    Click(c.Label, Middle);
    form.MouseDown(c.Label, Left);
    form.MouseUp(c.Label, Left, false);
    form.MouseUp(c.Label, Left, true);
    // Still the same two addresses: the other buttons, a release outside and a release without a
    // new press have added none.
    EXPECT_EQ(desktop.Addresses, std::vector<std::string>(2, c.Address));
}

// lblBmiMsg is a link while still empty.
INSTANTIATE_TEST_SUITE_P(Labels, LinkTest,
                         ::testing::Values(TLinkCase{lblHomePage, test::HomePage()},
                                           TLinkCase{lblAd1, test::HomePage("/15/280.html")},
                                           TLinkCase{lblAd2, test::HomePage("/15/281.html")},
                                           TLinkCase{lblBmiMsg, test::BmiInfoPage()}),
                         [](const auto& info) { return Name(info.param.Label); });

TEST_F(FormTest, OnlyTheHandCursorLabelsOpenAnAddress) {
    Open();
    for (const TComponent& component : kComponents) {
        // These two run requests instead of opening addresses, which would fill the log.
        if (component.Id == imgBtnCalc || component.Id == imgBtnReset) continue;
        SCOPED_TRACE(Name(component.Id));
        const std::size_t before = desktop.Addresses.size();
        log.Calls.clear();
        Click(component.Id);
        form.Press(component.Id);
        if (component.Cursor == TCursor::HandPoint) {
            // One address from the mouse click and one from the assistive press. For the remaining
            // components neither may cause a call of any kind.
            EXPECT_EQ(desktop.Addresses.size(), before + 2);
        } else {
            EXPECT_TRUE(log.Calls.empty());
        }
    }
}

// --- The safety net --------------------------------------------------------------------------

// Each case on a window of its own: the failing call, its message, what the box shows.
TEST(FormSafetyNet, AnUncaughtErrorEndsItsHandlerInTheErrorBoxOnce) {
    // The messages go through the same rule as the other error texts: a period is added unless, as
    // with the full disk, one is there already. Each failing call is named in FailOn by its exact
    // log text and after Open where start-up would make the same call, so that the failure hits
    // the action under test.
    struct TCase {
        const char* Name;
        std::string Message, Shown;
        std::function<void(TWindow&)> Action;
    };
    const TCase cases[] = {
        {"FormCreate", "无法创建", "无法创建.",
         [](TWindow& w) {
             w.log.FailOn = "SetItems(cmbDay)";
             w.form.Created();
         }},
        {"FormShow", "focus lost", "focus lost.",
         [](TWindow& w) {
             w.form.Created();
             w.log.FailOn = "Focus(cmbYear)";
             w.form.Showing();
         }},
        {"a link", "no browser", "no browser.",
         [](TWindow& w) {
             w.Open();
             w.log.FailOn = "OpenAddress(" + test::HomePage() + ")";
             w.Click(lblHomePage);
         }},
        {"a pick", "disk full.", "disk full.",
         [](TWindow& w) {
             w.Open();
             w.log.FailOn = "SetItems(cmbDay)";
             w.Pick(cmbMonth, 1);
         }},
        // The button's release still runs after its click failed.
        {"the reset", "reset failed", "reset failed.",
         [](TWindow& w) {
             w.Open();
             w.log.FailOn = "ClearEntry(txtWeight)";
             w.Click(imgBtnReset);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWindow w;
        w.log.FailureMessage = c.Message;
        c.Action(w);
        // One failure gives one box, even for the reset, where the release of the button follows
        // the failed click. The pictures below show that this release took place: both buttons are
        // red again.
        ASSERT_EQ(w.desktop.Errors.size(), 1u);
        EXPECT_EQ(w.desktop.Errors[0], c.Shown);
        EXPECT_EQ(w.view.Picture(imgBtnCalc), TPicture::CalcRed);
        EXPECT_EQ(w.view.Picture(imgBtnReset), TPicture::ResetRed);
    }
}

} // namespace
} // namespace talvane
