// The window by keyboard and by tap: where Tab goes, what Space and Enter
// press, which labels are targets, and when the explanation of the date of
// death shows.
#include "tests/support/Addresses.h"
#include "tests/support/RecordedForm.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace talvane {
namespace {

using enum TComponentId;
using enum TKey;

const std::string kBmi17570 = "您的BMI值:22.86,体质:正常范围";

class KeyboardTest : public ::testing::Test, protected TRecordedForm {
protected:
    void SetUp() override { Open(); }

    // As a front end does: the key goes to whatever has the focus, and a
    // move of the focus is reported back.
    bool Key(TKey key) {
        const bool taken = form.KeyDown(*view.Focused(), key);
        form.KeyUp(*view.Focused(), key);
        return taken;
    }
    void FocusOn(TComponentId component) {
        view.TakeFocus(component);
        form.Focused(component);
    }
    void Calculate() {
        TRecordedForm::Calculate("175", "70");
        ASSERT_EQ(view.Caption(lblBmiMsg), kBmi17570);
    }
    // The stops Tab (or Shift+Tab) visits from cmbYear until it comes back.
    std::vector<TComponentId> Walk(TKey key) {
        FocusOn(cmbYear);
        std::vector<TComponentId> visited;
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(Key(key));
            visited.push_back(*view.Focused());
            if (visited.back() == cmbYear) break;
        }
        return visited;
    }
};

// The designed order of the lists and entries, then the buttons, then the
// labels that act; an empty label is skipped.
TEST_F(KeyboardTest, TabWalksTheStopsThatAreTargetsNowAndComesRound) {
    const std::vector<TComponentId> before = {
        cmbMonth,   cmbDay,      txtHeight,   txtWeight, cmbMind, cmbSmoke, cmbSex,
        imgBtnCalc, imgBtnReset, lblHomePage, lblAd1,    lblAd2,  cmbYear};
    EXPECT_EQ(Walk(Tab), before);

    Calculate();
    const std::vector<TComponentId> after = {
        cmbMonth,    cmbDay,    txtHeight,   txtWeight,  cmbMind, cmbSmoke, cmbSex, imgBtnCalc,
        imgBtnReset, lblBmiMsg, lblHomePage, lblDieDate, lblAd1,  lblAd2,   cmbYear};
    EXPECT_EQ(Walk(Tab), after);
    std::vector<TComponentId> backwards(after.rbegin() + 1, after.rend());
    backwards.push_back(cmbYear);
    EXPECT_EQ(Walk(BackTab), backwards);
}

// In a page the window is one part of the browser's cycle.
TEST_F(KeyboardTest, TabPastTheEndsIsTheHostsWhereItAsksForIt) {
    desktop.TabLeaves = true;
    FocusOn(lblAd2);
    EXPECT_FALSE(form.KeyDown(lblAd2, Tab));
    FocusOn(cmbYear);
    EXPECT_FALSE(form.KeyDown(cmbYear, BackTab));
    EXPECT_EQ(view.Focused(), cmbYear);
    EXPECT_TRUE(form.KeyDown(cmbYear, Tab));
    EXPECT_EQ(view.Focused(), cmbMonth);
}

// From a component outside the order (a click may leave the focus on
// one), Tab goes to the first stop and Shift+Tab to the last; from a stop
// that is none now (an emptied label), on from where it stands.
TEST_F(KeyboardTest, TabFromAComponentThatIsNoStop) {
    for (const TComponentId outside : {lblTimeLeft, imgMain, Label1}) {
        FocusOn(outside);
        EXPECT_TRUE(Key(Tab));
        EXPECT_EQ(view.Focused(), cmbYear) << Component(outside).Name;
        FocusOn(outside);
        EXPECT_TRUE(Key(BackTab));
        EXPECT_EQ(view.Focused(), lblAd2) << Component(outside).Name;
    }
    ASSERT_FALSE(form.IsTabStop(lblBmiMsg));
    FocusOn(lblBmiMsg);
    EXPECT_TRUE(Key(Tab));
    EXPECT_EQ(view.Focused(), lblHomePage);
    FocusOn(lblBmiMsg);
    EXPECT_TRUE(Key(BackTab));
    EXPECT_EQ(view.Focused(), imgBtnReset);
}

TEST_F(KeyboardTest, EmptyLabelsAreNoTargetsUntilTheyShowText) {
    EXPECT_FALSE(view.Offered(lblBmiMsg));
    EXPECT_FALSE(view.Offered(lblDieDate));
    EXPECT_TRUE(view.Offered(lblHomePage));
    EXPECT_FALSE(form.IsTabStop(lblBmiMsg));
    EXPECT_FALSE(form.IsTabStop(lblTimeLeft)); // shows a result, but does nothing
    Calculate();
    EXPECT_TRUE(view.Offered(lblBmiMsg));
    EXPECT_TRUE(view.Offered(lblDieDate));
    EXPECT_TRUE(form.IsTabStop(lblDieDate));
    form.Press(imgBtnReset);
    EXPECT_FALSE(view.Offered(lblBmiMsg));
    EXPECT_FALSE(view.Offered(lblDieDate));
    EXPECT_EQ(log.Count("SetOffered(lblHomePage, false)"), 0);
}

struct TButtonCase {
    TComponentId Button;
    TPicture Pressed, Released;
    std::string Action; // a call only the button's request makes
};

void PrintTo(const TButtonCase& c, std::ostream* out) {
    *out << Component(c.Button).Name;
}

class KeyButtonTest : public KeyboardTest, public ::testing::WithParamInterface<TButtonCase> {
protected:
    const TButtonCase& c = GetParam();
    int Runs() const { return log.Count(c.Action); }
};

// Space presses as the mouse does: pressed while held, the request on release.
TEST_P(KeyButtonTest, SpaceHoldsTheButtonDownAndReleasesIntoAPress) {
    FocusOn(c.Button);
    EXPECT_TRUE(form.KeyDown(c.Button, Space));
    EXPECT_TRUE(form.KeyDown(c.Button, Space)); // the key repeats
    EXPECT_EQ(view.Picture(c.Button), c.Pressed);
    EXPECT_EQ(Runs(), 0);
    EXPECT_TRUE(form.KeyUp(c.Button, Space));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(view.Picture(c.Button), c.Released);
}

TEST_P(KeyButtonTest, EnterPressesAtOnceWhileThePressedPictureShows) {
    FocusOn(c.Button);
    EXPECT_TRUE(form.KeyDown(c.Button, Enter));
    EXPECT_EQ(Runs(), 1);
    const std::string shown = "ShowPicture(" + std::string(Component(c.Button).Name) + ", ";
    EXPECT_LT(log.Position(shown + PictureName(c.Pressed) + ")"), log.Position(c.Action));
    EXPECT_LT(log.Position(c.Action), log.Position(shown + PictureName(c.Released) + ")"));
    EXPECT_FALSE(form.KeyUp(c.Button, Enter));
    EXPECT_EQ(Runs(), 1);
}

TEST_P(KeyButtonTest, LeavingTheButtonWhileSpaceHoldsItPressesNothing) {
    FocusOn(c.Button);
    form.KeyDown(c.Button, Space);
    FocusOn(cmbYear);
    EXPECT_EQ(view.Picture(c.Button), c.Released);
    EXPECT_FALSE(form.KeyUp(cmbYear, Space));
    EXPECT_FALSE(form.KeyUp(c.Button, Space));
    EXPECT_EQ(Runs(), 0);
}

TEST_P(KeyButtonTest, EachSpaceIsAPressOfItsOwn) {
    FocusOn(c.Button);
    for (int press = 1; press <= 2; ++press) {
        EXPECT_TRUE(form.KeyDown(c.Button, Space));
        EXPECT_EQ(view.Picture(c.Button), c.Pressed);
        EXPECT_TRUE(form.KeyUp(c.Button, Space));
        EXPECT_EQ(Runs(), press);
        EXPECT_EQ(view.Picture(c.Button), c.Released);
    }
}

// Enter while Space holds the button is taken and does nothing: the press
// is Space's, once, on its release.
TEST_P(KeyButtonTest, EnterWhileSpaceHoldsTheButtonPressesOnce) {
    FocusOn(c.Button);
    form.KeyDown(c.Button, Space);
    EXPECT_TRUE(form.KeyDown(c.Button, Enter));
    EXPECT_FALSE(form.KeyUp(c.Button, Enter));
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(view.Picture(c.Button), c.Pressed);
    EXPECT_TRUE(form.KeyUp(c.Button, Space));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(view.Picture(c.Button), c.Released);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KeyButtonTest,
    ::testing::Values(
        TButtonCase{imgBtnCalc, TPicture::CalcGold, TPicture::CalcRed, "EntryText(txtHeight)"},
        TButtonCase{imgBtnReset, TPicture::ResetGold, TPicture::ResetRed, "ClearEntry(txtHeight)"}),
    [](const auto& info) { return std::string(Component(info.param.Button).Name); });

// Enter in an entry or a folded list presses 计算, as a dialog's default button.
TEST_F(KeyboardTest, EnterInAnyListOrEntryCalculates) {
    view.Type(txtHeight, "175");
    view.Type(txtWeight, "70");
    for (const TComponentId control : kControlOrder) {
        SCOPED_TRACE(Component(control).Name);
        view.SetCaption(lblBmiMsg, "");
        FocusOn(control);
        EXPECT_TRUE(form.KeyDown(control, Enter));
        EXPECT_EQ(view.Caption(lblBmiMsg), kBmi17570);
        EXPECT_EQ(view.Picture(imgBtnCalc), TPicture::CalcRed);
    }
}

// The box takes the Enter that closes it; what the window hears after it
// (the key's release, a press while the box is still open) presses nothing.
TEST_F(KeyboardTest, TheEnterAroundABoxIsNoSecondPress) {
    desktop.HoldsBoxes = true;
    view.Type(txtWeight, "70");
    FocusOn(txtWeight);
    EXPECT_TRUE(form.KeyDown(txtWeight, Enter));
    ASSERT_TRUE(desktop.BoxOpen());
    EXPECT_TRUE(form.KeyDown(txtWeight, Enter));
    EXPECT_TRUE(form.KeyDown(txtWeight, Tab));
    desktop.CloseBox();
    EXPECT_EQ(view.Focused(), txtHeight);
    EXPECT_TRUE(view.AllSelected(txtHeight));
    EXPECT_FALSE(form.KeyUp(txtHeight, Enter));
    EXPECT_EQ(desktop.Warnings, std::vector<std::string>{"无效的数值"});
}

// A held key is one press: its repeats are taken where the press was, and
// do nothing, whether the box it opened has closed meanwhile or not.
TEST_F(KeyboardTest, AHeldKeyPressesOnce) {
    FocusOn(txtHeight);
    EXPECT_TRUE(form.KeyDown(txtHeight, Enter));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(form.KeyDown(txtHeight, Enter, TRepeat::Yes));
    form.KeyUp(txtHeight, Enter);
    EXPECT_EQ(desktop.Warnings, std::vector<std::string>{"无效的数值"});

    view.Type(txtHeight, "175");
    view.Type(txtWeight, "70");
    FocusOn(imgBtnCalc);
    EXPECT_TRUE(form.KeyDown(imgBtnCalc, Space));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(form.KeyDown(imgBtnCalc, Space, TRepeat::Yes));
    EXPECT_TRUE(form.KeyUp(imgBtnCalc, Space));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(form.KeyDown(imgBtnCalc, Enter, TRepeat::Yes));
    EXPECT_EQ(view.Announced().size(), 1u);

    FocusOn(lblAd1);
    EXPECT_TRUE(form.KeyDown(lblAd1, Enter));
    EXPECT_TRUE(form.KeyDown(lblAd1, Enter, TRepeat::Yes));
    EXPECT_EQ(desktop.Addresses.size(), 1u);
    // What the form does not take held is the control's: a held Space types spaces.
    EXPECT_FALSE(form.KeyDown(txtHeight, Space, TRepeat::Yes));
    EXPECT_FALSE(form.KeyDown(Label1, Enter, TRepeat::Yes));
}

// A tap on 计算 that shows results leaves the focus on the button: the
// entry's on-screen keyboard goes with it. A mouse's click and the Enter of
// a keyboard leave it where it was; a tap that ends in a box leaves it where
// the box does. Every calculation that shows results asks for them in view.
TEST_F(KeyboardTest, ATapOnCalculateTakesTheFocusFromTheEntry) {
    const auto tap = [this](TPointer pointer) {
        form.MouseDown(imgBtnCalc, TMouseButton::Left);
        form.MouseUp(imgBtnCalc, TMouseButton::Left, true, pointer);
    };
    view.Type(txtHeight, "175");
    view.Type(txtWeight, "70");
    FocusOn(txtWeight);
    tap(TPointer::Mouse);
    EXPECT_EQ(view.Focused(), txtWeight);
    EXPECT_TRUE(form.KeyDown(txtWeight, Enter));
    EXPECT_EQ(view.Focused(), txtWeight);
    log.Calls.clear();
    tap(TPointer::Touch);
    EXPECT_EQ(view.Focused(), imgBtnCalc);
    EXPECT_LT(log.Position("Focus(imgBtnCalc)"),
              log.Position("Reveal(lblBmiMsg, lblDieDate, lblTimeLeft)"));

    view.Type(txtHeight, "");
    FocusOn(txtWeight);
    tap(TPointer::Touch);
    EXPECT_EQ(view.Focused(), txtHeight); // the box's entry
    EXPECT_EQ(desktop.Warnings.size(), 1u);
    view.Type(txtHeight, "175");
    FocusOn(txtWeight);
    tap(TPointer::Mouse); // a finger's press before does not carry over
    EXPECT_EQ(view.Focused(), txtWeight);
}

TEST_F(KeyboardTest, EnterOpensTheFocusedLink) {
    for (const TComponentId link : {lblHomePage, lblAd1, lblAd2}) {
        FocusOn(link);
        EXPECT_TRUE(form.KeyDown(link, Enter));
        EXPECT_FALSE(form.KeyDown(link, Space)); // a page scrolls; nothing opens
    }
    EXPECT_EQ(desktop.Addresses,
              (std::vector<std::string>{test::HomePage(), test::HomePage("/15/280.html"),
                                        test::HomePage("/15/281.html")}));
    EXPECT_FALSE(form.KeyDown(lblBmiMsg, Enter)); // empty: no target
    Calculate();
    FocusOn(lblBmiMsg);
    EXPECT_TRUE(form.KeyDown(lblBmiMsg, Enter));
    EXPECT_EQ(desktop.Addresses.back(), test::BmiInfoPage());
}

// What the form leaves to the control: typing a space, Escape with no hint up.
TEST_F(KeyboardTest, KeysTheFormDoesNotTakeAreTheControls) {
    EXPECT_FALSE(form.KeyDown(txtHeight, Space));
    EXPECT_FALSE(form.KeyDown(cmbYear, Space));
    EXPECT_FALSE(form.KeyDown(cmbYear, Escape));
    EXPECT_FALSE(form.KeyDown(Label1, Enter));
    EXPECT_TRUE(log.Calls.empty());
}

// The explanation of the life span without hovering: on focus, until the
// focus goes or Escape dismisses it; a tap shows it until the next.
TEST_F(KeyboardTest, TheDateOfDeathExplainsItselfOnFocusAndOnATap) {
    Calculate();
    FocusOn(lblAd1);
    EXPECT_TRUE(Key(BackTab));
    EXPECT_EQ(view.Focused(), lblDieDate);
    EXPECT_TRUE(view.HintShown(lblDieDate));
    EXPECT_FALSE(view.Hint(lblDieDate).empty());
    EXPECT_TRUE(Key(Escape));
    EXPECT_FALSE(view.HintShown(lblDieDate));
    EXPECT_FALSE(Key(Escape));
    FocusOn(lblAd1);
    FocusOn(lblDieDate);
    EXPECT_TRUE(view.HintShown(lblDieDate));
    Key(Tab);
    EXPECT_FALSE(view.HintShown(lblDieDate));

    form.MouseDown(lblDieDate, TMouseButton::Left);
    form.MouseUp(lblDieDate, TMouseButton::Left, true);
    EXPECT_TRUE(view.HintShown(lblDieDate));
    form.MouseDown(imgMain, TMouseButton::Left);
    EXPECT_FALSE(view.HintShown(lblDieDate));
    form.MouseUp(imgMain, TMouseButton::Left, true);

    // A second tap on the date of death hides what the first showed.
    form.MouseDown(lblDieDate, TMouseButton::Left);
    form.MouseUp(lblDieDate, TMouseButton::Left, true);
    ASSERT_TRUE(view.HintShown(lblDieDate));
    form.MouseDown(lblDieDate, TMouseButton::Left);
    form.MouseUp(lblDieDate, TMouseButton::Left, true);
    EXPECT_FALSE(view.HintShown(lblDieDate));

    // A reset takes the hint away with the text.
    FocusOn(lblDieDate);
    form.Press(imgBtnReset);
    EXPECT_FALSE(view.HintShown(lblDieDate));
    EXPECT_EQ(view.Focused(), cmbYear);
}

TEST_F(KeyboardTest, AnEmptyDateOfDeathHasNoHintToShow) {
    FocusOn(lblDieDate);
    form.MouseDown(lblDieDate, TMouseButton::Left);
    form.MouseUp(lblDieDate, TMouseButton::Left, true);
    EXPECT_EQ(log.Count("ShowHint(lblDieDate, true)"), 0);
}

} // namespace
} // namespace talvane
