// A long entry's editing: a table of what the keys and the clipboard's
// commands do to a text, a 10 MB paste among them; the part a control
// shows; when the model edits the entry rather than the control.
#include "form/LongText.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

using enum TEditKey;

const std::u16string kTenMegabytes = [] {
    std::u16string text(10'000'000, u' ');
    text.replace(5'000'000, 3, u"175");
    return text;
}();

struct TEditCase {
    const char* Name;
    std::u16string Before; // pasted into an empty entry, or set when it holds a line break
    std::function<void(TLongText&)> Edit;
    std::u16string After;
    std::size_t Anchor, Caret;
};

void PrintTo(const TEditCase& c, std::ostream* out) {
    *out << c.Name;
}

class LongTextEdits : public testing::TestWithParam<TEditCase> {};

TEST_P(LongTextEdits, LeaveTheTextAndSelection) {
    const TEditCase& c = GetParam();
    TLongText text;
    text.Paste(c.Before);
    c.Edit(text);
    EXPECT_EQ(text.Text().size(), c.After.size());
    EXPECT_TRUE(text.Text() == c.After);
    EXPECT_EQ(text.Anchor(), c.Anchor);
    EXPECT_EQ(text.Caret(), c.Caret);
}

const std::size_t kTen = kTenMegabytes.size();
const std::u16string kPair = u"\U0001F600"; // one character, two code units

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LongTextEdits, testing::Values(
    TEditCase{"the paste, the cursor after it", kTenMegabytes, [](TLongText&) {}, kTenMegabytes, kTen, kTen},
    TEditCase{"Ctrl+Home, Shift+Ctrl+End, Delete erase it all", kTenMegabytes, [](TLongText& t) {
        t.Key(Home, false, true);
        t.Key(End, true, true);
        t.Key(Delete, false, false);
    }, u"", 0, 0},
    TEditCase{"all selected, Right goes to the end", kTenMegabytes, [](TLongText& t) {
        t.Key(SelectAll, false, true);
        t.Key(Right, false, false);
    }, kTenMegabytes, kTen, kTen},
    TEditCase{"all selected, Left goes to the start", kTenMegabytes, [](TLongText& t) {
        t.Key(SelectAll, false, true);
        t.Key(Left, false, false);
    }, kTenMegabytes, 0, 0},
    TEditCase{"typed over, then undone: the paste again", kTenMegabytes, [](TLongText& t) {
        t.SelectAll();
        for (const char16_t c : std::u16string(u"180")) t.Type(c);
        t.Key(Undo, false, true);
    }, kTenMegabytes, 0, kTen},
    TEditCase{"undone twice: before the paste", kTenMegabytes, [](TLongText& t) {
        t.SelectAll();
        t.Type(u'1');
        t.Undo();
        t.Undo();
    }, u"", 0, 0},
    TEditCase{"undone and redone", u"175", [](TLongText& t) {
        t.Key(Backspace, false, false);
        t.Undo();
        t.Key(Redo, false, true);
    }, u"17", 2, 2},
    TEditCase{"a typed run is one step", u"17", [](TLongText& t) {
        t.Type(u'5');
        t.Type(u'.');
        t.Type(u'5');
        t.Undo();
    }, u"17", 2, 2},
    TEditCase{"Backspace takes a surrogate pair whole", u"a" + kPair, [](TLongText& t) {
        t.Erase(false);
    }, u"a", 1, 1},
    TEditCase{"Delete takes a surrogate pair whole", kPair + u"b", [](TLongText& t) {
        t.Key(Home, false, false);
        t.Key(Delete, false, false);
    }, u"b", 0, 0},
    TEditCase{"Right steps over a pair", kPair + u"b", [](TLongText& t) {
        t.Key(Home, false, false);
        t.Key(Right, false, false);
    }, kPair + u"b", 2, 2},
    TEditCase{"a selection never ends inside a pair", u"a" + kPair, [](TLongText& t) {
        t.Select(0, 2);
    }, u"a" + kPair, 0, 1},
    TEditCase{"Ctrl+Right: the next word's start", u"175 cm, 70 kg", [](TLongText& t) {
        t.Key(Home, false, false);
        t.Key(Right, false, true);
        t.Key(Right, false, true);
    }, u"175 cm, 70 kg", 8, 8},
    TEditCase{"Shift+Ctrl+Left: back to this word's start", u"175 cm, 70 kg", [](TLongText& t) {
        t.Key(Left, false, false);
        t.Key(Left, true, true);
    }, u"175 cm, 70 kg", 12, 11},
    TEditCase{"Ctrl+Backspace erases a word", u"175 cm", [](TLongText& t) {
        t.Key(Backspace, false, true);
    }, u"175 ", 4, 4},
    TEditCase{"Shift+Home selects to the start", u"175", [](TLongText& t) {
        t.Key(Left, false, false);
        t.Key(Home, true, false);
    }, u"175", 2, 0},
    TEditCase{"a paste keeps its first line", u"", [](TLongText& t) {
        t.Paste(u"175\r\n70");
    }, u"175", 3, 3},
    TEditCase{"cut: the selection goes", u"175", [](TLongText& t) {
        t.Select(1, 3);
        EXPECT_TRUE(t.Cut() == u"75");
    }, u"1", 1, 1}
));
// clang-format on

// The program's rule, pinned on purpose: past 32 KiB a text is the
// model's, and a control shows 256 units either side of the cursor.
TEST(LongText, TheLimits) {
    EXPECT_EQ(kLongEntry, 32u * 1024);
    EXPECT_EQ(kShownAroundCursor, 256u);
    TLongText text;
    text.Paste(std::u16string(kLongEntry, u'7'));
    EXPECT_FALSE(text.Active());
    text.Type(u'7');
    EXPECT_TRUE(text.Active());
}

// The model edits the entry while its text, or a step it can undo, is
// long; a text set from outside gives it back to the control.
TEST(LongText, ActiveWhileAnythingLongCanComeBack) {
    TLongText text;
    EXPECT_FALSE(text.Active());
    text.Paste(kTenMegabytes);
    EXPECT_TRUE(text.Active());
    text.SelectAll();
    text.Type(u'1');
    EXPECT_TRUE(text.Text() == u"1");
    EXPECT_TRUE(text.Active()); // Ctrl+Z brings the paste back
    text.Set(u"175");
    EXPECT_FALSE(text.Active());
    EXPECT_FALSE(text.Undo());
}

TEST(LongText, ThePartShownAroundTheCursor) {
    TLongText text;
    text.Paste(kTenMegabytes);
    TLongText::TPart part = text.Part();
    EXPECT_EQ(part.From, kTen - kShownAroundCursor);
    EXPECT_EQ(part.Text.size(), kShownAroundCursor);
    EXPECT_EQ(part.Caret, kShownAroundCursor);

    text.Select(5'000'000, 5'000'003); // «175»
    part = text.Part();
    EXPECT_EQ(part.Text.size(), 2 * kShownAroundCursor);
    EXPECT_TRUE(part.Text.substr(part.Anchor, part.Caret - part.Anchor) == u"175");

    // Never half a character at either end.
    std::u16string pairs;
    for (int i = 0; i < 20'000; ++i)
        pairs += kPair;
    text.Set(pairs.substr(0, 2000) + u"x" + pairs); // after «x» the pairs start at odd places
    text.Select(2001, 2001);
    part = text.Part();
    EXPECT_EQ(part.From, 2001 - kShownAroundCursor - 1);
    EXPECT_NE(part.Text.front() & 0xFC00, 0xDC00);
    EXPECT_NE(part.Text.back() & 0xFC00, 0xD800);
    text.Select(1900, 1900); // its part ends amid the pairs after «x»
    part = text.Part();
    EXPECT_EQ(part.From + part.Text.size(), 1900 + kShownAroundCursor + 1);
}

// A click in the part moves the cursor there; the selection the part was
// shown with, given back, leaves a whole selection whole.
TEST(LongText, TheControlsSelectionInThePart) {
    TLongText text;
    text.Paste(kTenMegabytes);
    text.SelectAll();
    const TLongText::TPart part = text.Part();
    text.SelectInPart(part.From, part.Anchor, part.Caret);
    EXPECT_TRUE(text.AllSelected());
    text.SelectInPart(part.From, 5, 5);
    EXPECT_EQ(text.Caret(), part.From + 5);
    EXPECT_EQ(text.Anchor(), part.From + 5);
}

} // namespace
} // namespace talvane
