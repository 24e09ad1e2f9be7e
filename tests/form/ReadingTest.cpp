// What a screen reader is told of the window, decided by the form: each
// component's role, name, value, description and whether it is shown, and
// the one announcement of a calculation.
#include "tests/support/RecordedForm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvane {
namespace {

using enum TComponentId;

const std::string kBmi17570 = "您的BMI值:22.86,体质:正常范围";

class ReadingTest : public ::testing::Test, protected TRecordedForm {
protected:
    void SetUp() override { Open(); }
};

struct TReadingCase {
    TComponentId Id;
    TRole Role;
    std::string Name, Value, Description;
    bool Shown;
};

void PrintTo(const TReadingCase& c, std::ostream* out) {
    *out << Component(c.Id).Name;
}

// The table's texts, which the reading is made of.
std::string AccessibleName(TComponentId id) {
    return std::string(Component(id).AccessibleName);
}
std::string Caption(TComponentId id) {
    return std::string(Component(id).Caption);
}
std::string Heading(TComponentId id) {
    return std::string(Component(id).AccessibleDescription);
}

class FirstViewReadingTest : public ReadingTest,
                             public ::testing::WithParamInterface<TReadingCase> {};

// The window as a reader first meets it (the clock reads 2025-01-01).
TEST_P(FirstViewReadingTest, ReadsAsTheFormSays) {
    const TReadingCase& c = GetParam();
    const TReading reading = form.Reading(c.Id);
    EXPECT_EQ(reading.Role, c.Role);
    EXPECT_EQ(reading.Name, c.Name);
    EXPECT_EQ(reading.Value, c.Value);
    EXPECT_EQ(reading.Description, c.Description);
    EXPECT_EQ(reading.Shown, c.Shown);
}

constexpr auto kCombo = TRole::ComboBox;
constexpr auto kText = TRole::StaticText;

// A list or entry by its accessible name (an entry described by its unit),
// a label by its caption.
INSTANTIATE_TEST_SUITE_P(
    Components, FirstViewReadingTest,
    ::testing::Values(TReadingCase{cmbYear, kCombo, AccessibleName(cmbYear), "2015", "", true},
                      TReadingCase{cmbMonth, kCombo, AccessibleName(cmbMonth), "01", "", true},
                      TReadingCase{cmbMind, kCombo, AccessibleName(cmbMind), "乐观", "", true},
                      TReadingCase{cmbSex, kCombo, AccessibleName(cmbSex), "男", "", true},
                      TReadingCase{cmbSmoke, kCombo, AccessibleName(cmbSmoke), "不吸烟", "", true},
                      TReadingCase{txtHeight, TRole::EditableText, AccessibleName(txtHeight), "",
                                   Heading(txtHeight), true},
                      TReadingCase{imgBtnCalc, TRole::PushButton, AccessibleName(imgBtnCalc), "",
                                   "", true},
                      TReadingCase{Label1, kText, Caption(Label1), "", "", true},
                      TReadingCase{lblAd1, TRole::Link, Caption(lblAd1), "", "", true},
                      // The notice is one paragraph, read on its first line.
                      TReadingCase{Label10, kText,
                                   Caption(Label10) + Caption(Label11) + Caption(Label12) +
                                       Caption(Label13) + Caption(Label14),
                                   "", "", true},
                      TReadingCase{Label12, kText, "", "", "", false},
                      // An empty label that acts is no link and no stop, and not shown.
                      TReadingCase{lblBmiMsg, kText, "", "", Heading(lblBmiMsg), false},
                      TReadingCase{lblDieDate, kText, "", "", Heading(lblDieDate), false},
                      // An empty result that takes no focus is read, empty, under its heading.
                      TReadingCase{lblTimeLeft, kText, "", "", Heading(lblTimeLeft), true},
                      // Nothing a reader meets: the background and the button states.
                      TReadingCase{imgMain, TRole::None, "", "", "", false},
                      TReadingCase{img001, TRole::None, "", "", "", false}));

TEST_F(ReadingTest, ValuesFollowThePicksAndTheTyping) {
    form.Picked(cmbYear, 101);
    view.Type(txtWeight, "70.5");
    EXPECT_EQ(form.Reading(cmbYear).Value, "2016");
    EXPECT_EQ(form.Reading(txtWeight).Value, "70.5");
    EXPECT_EQ(form.Reading(Label1).Value, ""); // a label has none
}

TEST_F(ReadingTest, AResultIsReadOnceItShowsText) {
    Calculate("175", "70");
    const TReading message = form.Reading(lblBmiMsg);
    EXPECT_EQ(message.Role, TRole::Link);
    EXPECT_EQ(message.Name, kBmi17570);
    EXPECT_TRUE(message.Shown);
    const TReading date = form.Reading(lblDieDate);
    EXPECT_EQ(date.Name, view.Caption(lblDieDate));
    EXPECT_EQ(date.Description, Heading(lblDieDate) + "\n" + view.Hint(lblDieDate));
    EXPECT_TRUE(date.Shown);
    EXPECT_EQ(form.Reading(lblTimeLeft).Name, view.Caption(lblTimeLeft));

    form.Press(imgBtnReset);
    EXPECT_FALSE(form.Reading(lblBmiMsg).Shown);
    EXPECT_EQ(form.Reading(lblDieDate).Description, Heading(lblDieDate));
}

struct TUnreadCase {
    const char* What;
    bool Calculated;
    TComponentId Id;
    std::string Name, Description; // "<caption>" and "<hint>" stand for the shown texts
};

void PrintTo(const TUnreadCase& c, std::ostream* out) {
    *out << c.What;
}

class UnreadDescriptionTest : public ReadingTest,
                              public ::testing::WithParamInterface<TUnreadCase> {};

// Where readers read no plain label's description, a result is named by its
// heading, its text and the date of death's explanation; an empty one by
// its heading alone. Any other component reads as anywhere: the BMI
// message is a link, whose description is read.
TEST_P(UnreadDescriptionTest, APlainLabelIsReadInOneName) {
    const TUnreadCase& c = GetParam();
    if (c.Calculated) Calculate("175", "70");
    const auto shown = [&](std::string text) {
        for (const auto& [mark, by] :
             {std::pair<std::string, std::string>{"<caption>", view.Caption(c.Id)},
              {"<hint>", view.Hint(c.Id)}})
            if (const auto at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), by);
        return text;
    };
    const TReading reading = form.Reading(c.Id, TLabelDescriptions::Unread);
    EXPECT_EQ(reading.Name, shown(c.Name));
    EXPECT_EQ(reading.Description, shown(c.Description));
    EXPECT_EQ(reading.Shown, form.Reading(c.Id).Shown);
    EXPECT_EQ(reading.Role, form.Reading(c.Id).Role);
}

INSTANTIATE_TEST_SUITE_P(
    Components, UnreadDescriptionTest,
    ::testing::Values(
        TUnreadCase{"EmptyTimeLeft", false, lblTimeLeft, Heading(lblTimeLeft), ""},
        TUnreadCase{"EmptyDieDate", false, lblDieDate, Heading(lblDieDate), ""},
        TUnreadCase{"TimeLeft", true, lblTimeLeft, Heading(lblTimeLeft) + " <caption>", ""},
        TUnreadCase{"DieDate", true, lblDieDate, Heading(lblDieDate) + " <caption>\n<hint>", ""},
        TUnreadCase{"Caption", true, Label1, Caption(Label1), ""},
        TUnreadCase{"BmiMessage", true, lblBmiMsg, "<caption>", Heading(lblBmiMsg)},
        TUnreadCase{"Entry", true, txtHeight, AccessibleName(txtHeight), Heading(txtHeight)}),
    [](const auto& info) { return std::string(info.param.What); });

// --- The announcement ------------------------------------------------------------------------

TEST_F(ReadingTest, ACalculationAnnouncesItsResultsOnceInReadingOrder) {
    log.Calls.clear();
    Calculate("175", "70");
    ASSERT_EQ(view.Announced().size(), 1u);
    // Born 2015-01-01 (the reset on 2025-01-01), now 2025-01-01 12:00.
    // The time left under its heading, which its text alone does not say.
    EXPECT_EQ(view.Announced()[0], kBmi17570 + " 2112年12月08日 享年98岁 " + Heading(lblTimeLeft) +
                                       " 1055月,或者32116天");
    // After the results are shown, before the button comes back up.
    EXPECT_LT(log.Position("SetCaption(lblTimeLeft, " + view.Caption(lblTimeLeft) + ")"),
              log.Position("Announce(" + view.Announced()[0] + ")"));
    EXPECT_EQ(log.Calls.back(), "ShowPicture(imgBtnCalc, CalcRed)");
}

TEST_F(ReadingTest, EachCalculationIsAnsweredEvenWithTheSameResults) {
    Calculate("175", "70");
    Calculate("175", "70");
    ASSERT_EQ(view.Announced().size(), 2u);
    EXPECT_EQ(view.Announced()[0], view.Announced()[1]);
}

struct TSilentCase {
    const char* What;
    std::string Height, Weight;
};

class SilentRequestTest : public ReadingTest, public ::testing::WithParamInterface<TSilentCase> {};

// A rejected entry says its box and nothing more; a BMI of 0 says nothing.
TEST_P(SilentRequestTest, AnnouncesNothing) {
    Calculate(GetParam().Height, GetParam().Weight);
    EXPECT_TRUE(view.Announced().empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, SilentRequestTest,
                         ::testing::Values(TSilentCase{"EmptyHeight", "", "70"},
                                           TSilentCase{"BadWeight", "175", "abc"},
                                           TSilentCase{"OutOfRange", "175", "251"},
                                           TSilentCase{"BmiOfZero", "250", "0.01"}),
                         [](const auto& info) { return std::string(info.param.What); });

// A request that ends in the error box says nothing but the box.
TEST_F(ReadingTest, AnErrorAnnouncesNothingButTheBox) {
    Calculate("1e-160", "250");
    EXPECT_EQ(desktop.Errors.size(), 1u);
    EXPECT_TRUE(view.Announced().empty());
}

// A reset says nothing, and takes the last announcement back once the
// results are emptied: none is left to read with the old results.
TEST_F(ReadingTest, AResetTakesTheAnnouncementBack) {
    Calculate("175", "70");
    ASSERT_FALSE(view.HeldAnnouncement().empty());
    log.Calls.clear();
    form.Press(imgBtnReset);
    EXPECT_EQ(view.Announced().size(), 1u);
    EXPECT_EQ(view.HeldAnnouncement(), "");
    EXPECT_LT(log.Position("SetCaption(lblBmiMsg)"), log.Position("WithdrawAnnouncement()"));
}

// A calculation after a reset is told again.
TEST_F(ReadingTest, ACalculationAfterAResetIsAnnouncedAgain) {
    Calculate("175", "70");
    form.Press(imgBtnReset);
    Calculate("175", "70");
    ASSERT_EQ(view.Announced().size(), 2u);
    EXPECT_EQ(view.HeldAnnouncement(), view.Announced()[1]);
}

} // namespace
} // namespace talvane
