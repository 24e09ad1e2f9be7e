// A desktop entry around the long-text model, on a control that only
// records: the table every front end passes (tests/support/
// long-text-cases.txt), and when the text is the control's own and when
// the model's.
#include "form/LongEntry.h"

#include "tests/support/LongTextCases.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

using test::TLongTextCase;
using test::TLongTextStep;

// A control as the entry sees one: its text and selection, its own edits
// counted, and the clipboard.
class TFakeControl final : public TEntryControl {
public:
    std::u16string Text;
    TSelection Selected;
    std::u16string Clipboard = test::kClipboardBefore;
    int OwnEdits = 0;
    bool Locked = false;

    std::u16string ControlText() const override { return Text; }
    TSelection ControlSelection() const override { return Selected; }
    void SelectInControl(TSelection selection) override { Selected = selection; }
    void ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) override {
        Text.replace(start, end - start, text);
        Selected = {start + text.size(), start + text.size()};
        ++OwnEdits;
    }
    void ShowInControl(std::u16string_view text, TSelection selection) override {
        Text = text;
        Selected = selection;
    }
    bool ReadOnly() const override { return Locked; }
    void SetClipboard(std::u16string_view text) override { Clipboard = text; }
};

void Do(TLongEntry& entry, const TLongTextStep& step) {
    switch (step.Kind) {
    case TLongTextStep::TKind::Key: entry.Key(step.Key, step.Shift, step.Control); break;
    case TLongTextStep::TKind::Copy: entry.Copy(); break;
    case TLongTextStep::TKind::Cut: entry.Cut(); break;
    case TLongTextStep::TKind::Typed: entry.Type(step.Typed); break;
    }
}

class LongEntryCases : public testing::TestWithParam<TLongTextCase> {};

TEST_P(LongEntryCases, LeaveTheTextSelectionAndClipboard) {
    const TLongTextCase& c = GetParam();
    const std::u16string pasted = test::TextOf(c.Pasted);
    TFakeControl control;
    TLongEntry entry(control);
    entry.Paste(pasted);
    ASSERT_TRUE(entry.Modelled()) << "every case's paste is long";
    ASSERT_TRUE(entry.Model().Text() == PastedText(std::u16string_view(pasted)));
    for (const TLongTextStep& step : c.Steps) {
        ASSERT_TRUE(entry.Modelled()) << "a step the control would take";
        Do(entry, step);
        // The control holds the part around the cursor, as the model gives it.
        EXPECT_TRUE(control.Text == entry.Model().Part().Text);
        EXPECT_EQ(control.Selected.Caret + entry.ShownFrom(), entry.Model().Caret());
    }
    const std::u16string after = test::TextOf(c.After, pasted);
    EXPECT_EQ(entry.Model().Text().size(), after.size());
    EXPECT_TRUE(entry.Model().Text() == after);
    EXPECT_EQ(entry.Selection().Anchor, c.Anchor);
    EXPECT_EQ(entry.Selection().Caret, c.Caret);
    if (c.Clipboard) {
        EXPECT_TRUE(control.Clipboard == test::TextOf(*c.Clipboard, pasted));
    }
}

INSTANTIATE_TEST_SUITE_P(File, LongEntryCases, testing::ValuesIn(test::LongTextCases()),
                         [](const auto& named) { return test::TestName(named.param); });

// A paste is the control's own edit, with its undo, unless it makes the
// text long; what it keeps (its first line) is what counts. Typed or
// committed text is the control's to insert unless it makes the text long:
// it is then the model's, as a paste is (an on-screen keyboard commits a
// clipboard's 10 MB so).
enum class TEdit { Paste, Insert };

struct TEditCase {
    const char* Name;
    std::u16string Before;
    TSelection Selected;
    std::u16string Edited;
    bool Modelled;
    std::size_t Length; // of the whole text after
    TEdit How = TEdit::Paste;
};

void PrintTo(const TEditCase& c, std::ostream* out) {
    *out << (c.How == TEdit::Paste ? "pasted: " : "inserted: ") << c.Name;
}

class LongEntryEdits : public testing::TestWithParam<TEditCase> {};

TEST_P(LongEntryEdits, GoToTheModelWhenTheyMakeTheTextLong) {
    const TEditCase& c = GetParam();
    TFakeControl control;
    control.Text = c.Before;
    control.Selected = c.Selected;
    TLongEntry entry(control);
    if (c.How == TEdit::Paste) {
        entry.Paste(c.Edited);
        EXPECT_EQ(control.OwnEdits, c.Modelled ? 0 : 1);
    } else {
        EXPECT_EQ(entry.Insert(c.Edited), c.Modelled) << "taken from the control";
        EXPECT_EQ(control.OwnEdits, 0);
    }
    EXPECT_EQ(entry.Modelled(), c.Modelled);
    const std::size_t whole = c.Modelled ? entry.Model().Text().size() : control.Text.size();
    EXPECT_EQ(whole, c.Length);
    EXPECT_EQ(entry.ShowsPart(), c.Modelled);
}

const std::u16string kAtTheLimit(kLongEntry - 1, u'7');
const std::u16string kPastTheLimit(kLongEntry + 1, u'1');

INSTANTIATE_TEST_SUITE_P(
    Table, LongEntryEdits,
    testing::Values(
        TEditCase{"short into short", u"17", {2, 2}, u"5", false, 3},
        TEditCase{"to the limit", kAtTheLimit, {0, 0}, u"1", false, kLongEntry},
        TEditCase{"one past it", kAtTheLimit, {0, 0}, u"12", true, kLongEntry + 1},
        TEditCase{"over a selection, short", kAtTheLimit, {0, 10}, u"12", false, kLongEntry - 9},
        TEditCase{"long over all", u"175", {3, 0}, kPastTheLimit, true, kLongEntry + 1},
        TEditCase{
            "a long second line is not kept", u"", {0, 0}, u"175\r\n" + kPastTheLimit, false, 3},
        // Not taken: the control inserts it itself (this one does not).
        TEditCase{"a typed character", u"17", {2, 2}, u"5", false, 2, TEdit::Insert},
        TEditCase{"to the limit", kAtTheLimit, {0, 0}, u"1", false, kLongEntry - 1, TEdit::Insert},
        TEditCase{"one past it", kAtTheLimit, {0, 0}, u"12", true, kLongEntry + 1, TEdit::Insert},
        TEditCase{
            "long over all", u"175", {0, 3}, kPastTheLimit, true, kLongEntry + 1, TEdit::Insert},
        TEditCase{"a long second line is not kept",
                  u"",
                  {0, 0},
                  u"175\n" + kPastTheLimit,
                  false,
                  0,
                  TEdit::Insert}));

// Out of the table: its 10 MB would be built as the tests register, each
// time the program starts.
TEST(LongEntry, AClipboardsTenMegabytesCommittedGoToTheModel) {
    TFakeControl control;
    TLongEntry entry(control);
    EXPECT_TRUE(entry.Insert(std::u16string(10'000'000, u'7'))) << "taken from the control";
    EXPECT_EQ(control.OwnEdits, 0);
    EXPECT_TRUE(entry.Modelled());
    EXPECT_EQ(entry.Model().Text().size(), 10'000'000u);
    EXPECT_TRUE(entry.ShowsPart());
}

// A text set from outside gives the entry back to the control; a drop
// goes to the model where it makes the text long, or the model holds it.
TEST(LongEntry, TheControlHoldsAShortTextAgain) {
    TFakeControl control;
    TLongEntry entry(control);
    EXPECT_FALSE(entry.TakesDrop(u"175"));
    EXPECT_TRUE(entry.TakesDrop(std::u16string(kLongEntry + 1, u'1')));
    EXPECT_FALSE(entry.TakesDrop(u"1\n" + std::u16string(kLongEntry + 1, u'1')));

    entry.SetText(std::u16string(kLongEntry + 1, u'7'));
    EXPECT_TRUE(entry.Modelled());
    EXPECT_TRUE(entry.TakesDrop(u"1"));
    entry.SetText(u"175");
    EXPECT_FALSE(entry.Modelled());
    EXPECT_TRUE(control.Text == u"175");
    EXPECT_EQ(control.Selected, (TSelection{3, 3}));
    entry.SelectAll();
    EXPECT_EQ(control.Selected, (TSelection{0, 3}));
}

// A read-only entry holding a long text moves, selects and copies, and
// edits nothing.
TEST(LongEntry, ReadOnlyEditsNothing) {
    TFakeControl control;
    TLongEntry entry(control);
    const std::u16string text = u"175 " + std::u16string(kLongEntry, u'7');
    entry.SetText(text);
    control.Locked = true;
    entry.Type(u"1");
    entry.Key(TEditKey::Backspace, false, false);
    entry.Paste(u"2");
    entry.Clear();
    EXPECT_TRUE(entry.Model().Text() == text);
    entry.Key(TEditKey::Home, false, false);
    entry.Key(TEditKey::Right, true, true);
    entry.Cut();
    entry.Key(TEditKey::Undo, false, false);
    EXPECT_TRUE(entry.Model().Text() == text);
    entry.Copy();
    EXPECT_TRUE(control.Clipboard == u"175 ") << "Shift+Ctrl+Right selects a word and its blank";
}

// A click in the part the control shows moves the whole text's cursor there.
TEST(LongEntry, AClickInThePartMovesTheCursor) {
    TFakeControl control;
    TLongEntry entry(control);
    entry.SetText(std::u16string(100'000, u'7'));
    const std::size_t from = entry.ShownFrom();
    ASSERT_GT(from, 0u);
    control.Selected = {5, 9};
    entry.TakeSelection();
    EXPECT_EQ(entry.Selection(), (TSelection{from + 5, from + 9}));
    entry.Type(u"1");
    EXPECT_EQ(entry.Model().Text().size(), 100'000u - 3);
    EXPECT_EQ(entry.Model().Text()[from + 5], u'1');
}

// What a page held before its program came: the text with its selection.
TEST(LongEntry, ATextSetWithItsSelection) {
    TFakeControl control;
    TLongEntry entry(control);
    entry.SetText(u"1705", {2, 2});
    EXPECT_FALSE(entry.Modelled());
    EXPECT_TRUE(control.Text == u"1705");
    EXPECT_EQ(control.Selected, (TSelection{2, 2}));

    entry.SetText(std::u16string(100'000, u'7'), {99'000, 10});
    EXPECT_TRUE(entry.Modelled());
    EXPECT_EQ(entry.Selection(), (TSelection{99'000, 10}));
    EXPECT_EQ(control.Selected.Caret + entry.ShownFrom(), 10u);
}

// While the model edits, a character is typed and a longer commit is one
// step, undone whole.
TEST(LongEntry, InsertsWhileModelled) {
    TFakeControl control;
    TLongEntry entry(control);
    const std::u16string text(kLongEntry + 10, u'7');
    entry.SetText(text);
    EXPECT_TRUE(entry.Insert(u"1"));
    EXPECT_TRUE(entry.Insert(u"75"));
    EXPECT_TRUE(entry.Model().Text() == text + u"175");
    entry.Key(TEditKey::Undo, false, false);
    EXPECT_TRUE(entry.Model().Text() == text + u"1");
    EXPECT_TRUE(control.Text == entry.Model().Part().Text);
}

// The control's own edit (a composition it could not be kept from) that
// leaves a long text gives it to the model; into a long text, the part's
// edit goes into the whole.
TEST(LongEntry, TheControlsOwnEditIsTakenIn) {
    TFakeControl control;
    TLongEntry entry(control);
    control.Text = u"175";
    entry.Edited();
    EXPECT_FALSE(entry.Modelled());

    const std::u16string committed(kLongEntry + 1, u'1');
    control.Text = committed;
    control.Selected = {5, 5};
    entry.Edited();
    ASSERT_TRUE(entry.Modelled());
    EXPECT_TRUE(entry.Model().Text() == committed);
    EXPECT_EQ(entry.Selection(), (TSelection{5, 5}));
    EXPECT_TRUE(control.Text == entry.Model().Part().Text);

    // An input event that changed nothing is no step to undo.
    entry.Edited();
    entry.Key(TEditKey::Undo, false, false);
    EXPECT_EQ(entry.Selection(), (TSelection{5, 5}));

    // A composition in the part: «x» typed at the caret.
    const std::size_t from = entry.ShownFrom(), caret = control.Selected.Caret;
    control.Text.insert(caret, u"x");
    control.Selected = {caret + 1, caret + 1};
    entry.Edited();
    EXPECT_EQ(entry.Model().Text().size(), committed.size() + 1);
    EXPECT_EQ(entry.Model().Text()[from + caret], u'x');
    EXPECT_EQ(entry.Selection(), (TSelection{from + caret + 1, from + caret + 1}));
    EXPECT_TRUE(control.Text == entry.Model().Part().Text);
}

} // namespace
} // namespace talvane
