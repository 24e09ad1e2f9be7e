// The form's decisions about the card: when it exists, what its actions
// offer and do, the keys with and without an entry's selection, what each
// ending says, and the card window's keys.
#include "CaseName.h"
#include "tests/support/RecordedForm.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvane {
namespace {

using namespace std::chrono;
using enum TComponentId;
using enum TKey;

// The time left under its heading, the table's.
const std::string kResults =
    "您的BMI值:22.86,体质:正常范围\n"
    "2088年04月25日 享年98岁\n" +
    std::string(Component(TComponentId::lblTimeLeft).AccessibleDescription) + " 759月,或者23124天";
const std::string kCopy = "CopyCard(" + kResults + ")";
const std::string kSave = "SaveCard(talvane-20250101.png)";
const std::string kPrint = "PrintCard()";
constexpr TCommand kAll[] = {TCommand::ViewLife, TCommand::Copy, TCommand::Save, TCommand::Print,
                             TCommand::Share};

class CardActionsTest : public ::testing::Test, public TRecordedForm {
public:
    void SetUp() override {
        desktop.CanShare = true; // so that no action is missing for want of it
        Open();
    }

    // Born 1990-05-20.
    void Calculate(const std::string& height = "175", const std::string& weight = "70") {
        Pick(cmbYear, 1990 - kFirstYear);
        Pick(cmbMonth, 4);
        Pick(cmbDay, 19);
        TRecordedForm::Calculate(height, weight);
    }
    // The calls since the log was last cleared that carry out an action.
    std::vector<std::string> ActionCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : log.Calls)
            for (const char* name : {"CopyCard(", "SaveCard(", "PrintCard(", "ShareCard(",
                                     "OpenCardWindow(", "Announce(", "ShowWarning("})
                if (call.starts_with(name)) calls.push_back(call);
        return calls;
    }
};

// --- When there is a card --------------------------------------------------------------------

struct TNoCardCase {
    const char* Name;
    std::function<void(CardActionsTest&)> Steps;
};

void PrintTo(const TNoCardCase& c, std::ostream* out) {
    *out << c.Name;
}

// clang-format off
const TNoCardCase kNoCard[] = {
    {"before a calculation", [](CardActionsTest&) {}},
    {"after 重置", [](CardActionsTest& t) { t.Calculate(); t.form.Press(imgBtnReset); }},
    {"after a rejected entry", [](CardActionsTest& t) { t.Calculate(); t.Calculate("abc"); }},
    {"after the error box", [](CardActionsTest& t) {
         t.Calculate();
         t.Calculate("1e-160", "250"); // the BMI's overflow
         ASSERT_EQ(t.desktop.Errors.size(), 1u);
     }},
    {"after a BMI of 0", [](CardActionsTest& t) { t.Calculate(); t.Calculate("250", "0.01"); }},
};
// clang-format on

class NoCardTest : public CardActionsTest, public ::testing::WithParamInterface<TNoCardCase> {};

TEST_P(NoCardTest, TheActionsOfferNothingAndDoNothing) {
    GetParam().Steps(*this);
    EXPECT_EQ(form.Card(), nullptr);
    EXPECT_FALSE(view.ShownCard());
    for (const TComponentId result : {lblDieDate, lblTimeLeft, lblBmiMsg})
        EXPECT_TRUE(form.ContextMenu(result).empty());
    log.Calls.clear();
    for (const TCommand command : kAll) {
        EXPECT_FALSE(form.Offers(command));
        form.Command(command);
    }
    for (const TComponentId focused : {cmbYear, txtHeight, lblDieDate})
        for (const TKey key : {CtrlC, CtrlS, CtrlP})
            EXPECT_FALSE(form.KeyDown(focused, key)) << Component(focused).Name;
    for (const TKey key : {CtrlC, CtrlS, CtrlP})
        EXPECT_FALSE(form.CardKeyDown(key));
    EXPECT_EQ(ActionCalls(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(States, NoCardTest, ::testing::ValuesIn(kNoCard),
                         [](const auto& c) { return CaseName(c.param.Name); });

TEST_F(CardActionsTest, ACalculationMakesTheCardOfItsResults) {
    Calculate();
    ASSERT_NE(form.Card(), nullptr);
    const TCard& card = *form.Card();
    ASSERT_TRUE(view.ShownCard());
    EXPECT_EQ(view.ShownCard()->TextAlternative, card.TextAlternative);
    for (const TComponentId result : {lblDieDate, lblTimeLeft, lblBmiMsg})
        EXPECT_EQ(std::count(card.Texts.begin(), card.Texts.end(), view.Caption(result)), 1)
            << view.Caption(result);
    EXPECT_NE(card.TextAlternative.find("已活 1801周,共 5096周"), std::string::npos);
    // Its arrival adds nothing to what a reader hears: the results, once.
    EXPECT_EQ(view.Announced().size(), 1u);
}

// A view may paint the card it was given until it is told of the next: the
// last card lives while a calculation's box is open.
TEST_F(CardActionsTest, TheCardAViewWasGivenLivesUntilTheNext) {
    Calculate();
    const std::string alternative = form.Card()->TextAlternative;
    std::string whileOpen;
    desktop.WhileBoxOpen = [&] { whileOpen = view.GivenCard()->TextAlternative; };
    Calculate("abc");
    EXPECT_EQ(whileOpen, alternative);
    EXPECT_EQ(view.GivenCard(), nullptr);
}

TEST_F(CardActionsTest, ANewCalculationReplacesTheCard) {
    Calculate();
    log.Calls.clear();
    Pick(cmbMind, 2); // 悲观: 15 years fewer
    form.Press(imgBtnCalc);
    EXPECT_EQ(log.Count("ShowCard(1801 of 4316)"), 1);
    EXPECT_EQ(log.Count("ShowCard(none)"), 0); // an open card window takes the new card
}

// Neither the entries' texts nor the birth date, in any text or its alternative.
TEST_F(CardActionsTest, TheCardShowsNoHeightWeightOrBirthDate) {
    Calculate("183", "77");
    ASSERT_NE(form.Card(), nullptr);
    std::vector<std::string> texts = {form.Card()->TextAlternative};
    for (const TDrawStep& step : form.Card()->Steps)
        if (step.Kind == TDrawKind::Text) texts.push_back(step.Text);
    for (const std::string& text : texts)
        for (const char* fact : {"183", "77", "1990", "05月20日", "1990-05-20"})
            EXPECT_EQ(text.find(fact), std::string::npos) << fact << " in «" << text << "»";
}

TEST_F(CardActionsTest, TheResultsOfferTheDesktopsFourAndNothingElseDoes) {
    Calculate();
    const std::vector<TCommand> four = {TCommand::ViewLife, TCommand::Copy, TCommand::Save,
                                        TCommand::Print};
    for (const TComponent& c : kComponents) {
        const bool result = c.Id == lblDieDate || c.Id == lblTimeLeft || c.Id == lblBmiMsg;
        EXPECT_EQ(form.ContextMenu(c.Id), result ? four : std::vector<TCommand>{}) << c.Name;
    }
    for (const TCommand command : kAll)
        EXPECT_TRUE(form.Offers(command));
}

TEST_F(CardActionsTest, ShareIsOfferedOnlyWhereTheDesktopCanShare) {
    Calculate();
    desktop.CanShare = false;
    EXPECT_FALSE(form.Offers(TCommand::Share));
    log.Calls.clear();
    form.Command(TCommand::Share);
    EXPECT_TRUE(log.Calls.empty());
    desktop.CanShare = true;
    form.Command(TCommand::Share);
    EXPECT_EQ(log.Calls, std::vector<std::string>{"ShareCard(talvane-20250101.png)"});
}

// --- The keys --------------------------------------------------------------------------------

struct TKeyCase {
    TComponentId Focused;
    TKey Key;
    TSelected Selected;
    TRepeat Repeat;
    bool Taken;
    std::vector<std::string> Calls;
};

void PrintTo(const TKeyCase& c, std::ostream* out) {
    *out << Component(c.Focused).Name << " key " << static_cast<int>(c.Key)
         << (c.Selected == TSelected::Yes ? " with a selection" : "")
         << (c.Repeat == TRepeat::Yes ? " repeating" : "");
}

class ActionKeyTest : public CardActionsTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(ActionKeyTest, RunsItsActionAnywhereButAnEntrysOwnCopy) {
    const TKeyCase& c = GetParam();
    Calculate();
    log.Calls.clear();
    EXPECT_EQ(form.KeyDown(c.Focused, c.Key, c.Repeat, c.Selected), c.Taken);
    EXPECT_EQ(ActionCalls(), c.Calls);
}

constexpr auto kNo = TSelected::No;
constexpr auto kYes = TSelected::Yes;
constexpr auto kOnce = TRepeat::No;
constexpr auto kHeld = TRepeat::Yes;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ActionKeyTest, ::testing::Values(
    TKeyCase{cmbYear, CtrlC, kNo, kOnce, true, {kCopy, "Announce(已复制)"}},
    TKeyCase{txtHeight, CtrlC, kNo, kOnce, true, {kCopy, "Announce(已复制)"}},
    // The entry's selection is the entry's to copy.
    TKeyCase{txtHeight, CtrlC, kYes, kOnce, false, {}},
    TKeyCase{txtWeight, CtrlS, kYes, kOnce, true, {kSave, "Announce(已保存)"}},
    TKeyCase{lblDieDate, CtrlS, kNo, kOnce, true, {kSave, "Announce(已保存)"}},
    TKeyCase{imgBtnCalc, CtrlP, kNo, kOnce, true, {kPrint}},
    TKeyCase{lblAd1, CtrlP, kNo, kOnce, true, {kPrint}},
    // A held key runs its action once.
    TKeyCase{cmbSex, CtrlS, kNo, kHeld, true, {}},
    TKeyCase{txtHeight, CtrlC, kNo, kHeld, true, {}}));
// clang-format on

// In the card window: the actions' keys, and Escape closes it; Tab, Space
// and Enter are its buttons' own.
TEST_F(CardActionsTest, TheCardWindowsKeys) {
    Calculate();
    form.Command(TCommand::ViewLife);
    ASSERT_TRUE(desktop.Given);
    EXPECT_EQ(desktop.Given->TextAlternative, form.Card()->TextAlternative);
    log.Calls.clear();
    for (const TKey key : {Tab, BackTab, Enter, Space})
        EXPECT_FALSE(form.CardKeyDown(key));
    EXPECT_TRUE(form.CardKeyDown(CtrlC));
    EXPECT_TRUE(form.CardKeyDown(CtrlP, TRepeat::Yes));
    EXPECT_TRUE(form.CardKeyDown(Escape));
    EXPECT_EQ(log.Calls,
              (std::vector<std::string>{kCopy, "Announce(已复制)", "CloseCardWindow()"}));
}

// --- How an action ends ----------------------------------------------------------------------

struct TEndCase {
    TCommand Command;
    TActionResult TRecordingDesktop::*Ends;
    TActionResult Result;
    std::vector<std::string> Calls; // after the action's own call
};

void PrintTo(const TEndCase& c, std::ostream* out) {
    *out << "command " << static_cast<int>(c.Command) << " ending "
         << static_cast<int>(c.Result.End);
}

class ActionEndTest : public CardActionsTest, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(ActionEndTest, SaysSoPolitelyOrInABox) {
    const TEndCase& c = GetParam();
    Calculate();
    desktop.*c.Ends = c.Result;
    log.Calls.clear();
    form.Command(c.Command);
    const std::vector<std::string> calls = ActionCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), c.Calls);
    EXPECT_FALSE(form.Busy());
}

using enum TActionEnd;
const std::string kRefused = "ShowWarning(未能复制结果：剪贴板不可用。请重新复制。)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ends, ActionEndTest, ::testing::Values(
    TEndCase{TCommand::Copy, &TRecordingDesktop::CopyEnds, {Done}, {"Announce(已复制)"}},
    TEndCase{TCommand::Copy, &TRecordingDesktop::CopyEnds, {TextOnly}, {"Announce(已复制文字)"}},
    TEndCase{TCommand::Copy, &TRecordingDesktop::CopyEnds, {Failed}, {kRefused}},
    TEndCase{TCommand::Copy, &TRecordingDesktop::CopyEnds, {Cancelled}, {}},
    TEndCase{TCommand::Save, &TRecordingDesktop::SaveEnds, {Done}, {"Announce(已保存)"}},
    TEndCase{TCommand::Save, &TRecordingDesktop::SaveEnds, {Failed, "/home/li/图片"},
             {"ShowWarning(未能将图片保存到文件夹“/home/li/图片”。请确认该文件夹可以写入、磁盘未满且同名文件未被占用，或另选一个文件夹。)"}},
    // A cancelled dialog does nothing.
    TEndCase{TCommand::Save, &TRecordingDesktop::SaveEnds, {Cancelled}, {}},
    TEndCase{TCommand::Print, &TRecordingDesktop::PrintEnds, {Done}, {}},
    TEndCase{TCommand::Print, &TRecordingDesktop::PrintEnds, {Failed}, {}},
    TEndCase{TCommand::Share, &TRecordingDesktop::ShareEnds, {Done}, {}},
    TEndCase{TCommand::Share, &TRecordingDesktop::ShareEnds, {Cancelled}, {}},
    TEndCase{TCommand::Share, &TRecordingDesktop::ShareEnds, {Failed}, {"ShowWarning(未能分享图片。)"}}));
// clang-format on

TEST_F(CardActionsTest, ASaveSuggestsTheDayOfTheSave) {
    Calculate();
    desktop.Clock = {year{2026} / March / 15, hours{9}};
    log.Calls.clear();
    form.Command(TCommand::Save);
    EXPECT_EQ(log.Calls.front(), "SaveCard(talvane-20260315.png)");
}

// Where a dialog or a promise ends later (a browser), the window takes
// nothing else until then, and what follows waits for it.
TEST_F(CardActionsTest, AnActionThatEndsLaterHoldsTheWindowUntilThen) {
    Calculate();
    desktop.HoldsBoxes = true;
    desktop.CopyEnds = {Failed};
    log.Calls.clear();
    form.Command(TCommand::Copy);
    ASSERT_TRUE(desktop.BoxOpen());
    EXPECT_TRUE(form.Busy());
    form.Press(imgBtnReset);
    form.Command(TCommand::Save);
    EXPECT_TRUE(form.KeyDown(cmbYear, CtrlS));
    EXPECT_EQ(log.Calls, std::vector<std::string>{kCopy});

    desktop.CloseBox(); // the clipboard's refusal, then its box
    EXPECT_EQ(log.Calls.back(), kRefused);
    EXPECT_TRUE(form.Busy());
    desktop.CloseBox();
    EXPECT_FALSE(form.Busy());
    EXPECT_NE(form.Card(), nullptr); // the reset pressed meanwhile did nothing
}

TEST(CardActionsHeld, AnEndAfterTheFormIsGoneResumesNothing) {
    TCallLog log;
    TRecordingView view(log);
    TRecordingDesktop desktop(log);
    {
        TForm1 form(view, desktop);
        form.Created();
        view.Type(txtHeight, "175");
        view.Type(txtWeight, "70");
        form.Press(imgBtnCalc);
        desktop.HoldsBoxes = true;
        desktop.CopyEnds = {TActionEnd::Done};
        form.Command(TCommand::Copy);
        ASSERT_TRUE(desktop.BoxOpen());
    }
    const std::size_t before = log.Calls.size();
    desktop.CloseBox();
    EXPECT_EQ(log.Calls.size(), before + 1); // the closing itself, nothing announced
}

TEST(Actions, EachKeyRunsOneDesktopAction) {
    EXPECT_EQ(CommandOfKey(CtrlC), TCommand::Copy);
    EXPECT_EQ(CommandOfKey(CtrlS), TCommand::Save);
    EXPECT_EQ(CommandOfKey(CtrlP), TCommand::Print);
    for (const TKey key : {Tab, BackTab, Enter, Space, Escape})
        EXPECT_EQ(CommandOfKey(key), std::nullopt);
}

} // namespace
} // namespace talvane
