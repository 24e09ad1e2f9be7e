// A long text's model: when it edits the entry rather than the control,
// the part a control shows, and a selection in it. What the keys and the
// clipboard's commands do is the table every front end passes
// (LongEntryTest.cpp).
#include "form/LongText.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

// Made once, by the first test that needs it: not at start-up.
const std::u16string& TenMegabytes() {
    static const std::u16string text = [] {
        std::u16string spaced(10'000'000, u' ');
        spaced.replace(5'000'000, 3, u"175");
        return spaced;
    }();
    return text;
}

const std::u16string kPair = u"\U0001F600"; // one character, two code units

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
    // An edit makes a text long when what it leaves is.
    EXPECT_FALSE(TLongText::MakesLong(kLongEntry - 1, 0, 1));
    EXPECT_TRUE(TLongText::MakesLong(kLongEntry, 0, 1));
    EXPECT_FALSE(TLongText::MakesLong(kLongEntry, 1, 1));
    EXPECT_TRUE(TLongText::MakesLong(0, 0, kLongEntry + 1));
    EXPECT_FALSE(TLongText::MakesLong(kLongEntry + 5, kLongEntry + 5, 3)); // all replaced
}

// The model edits the entry while its text, or a step it can undo, is
// long; a text set from outside gives it back to the control.
TEST(LongText, ActiveWhileAnythingLongCanComeBack) {
    TLongText text;
    EXPECT_FALSE(text.Active());
    text.Paste(TenMegabytes());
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
    text.Paste(TenMegabytes());
    TLongText::TPart part = text.Part();
    EXPECT_EQ(part.From, TenMegabytes().size() - kShownAroundCursor);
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

// A selection set from outside never ends inside a pair.
TEST(LongText, ASelectionNeverEndsInsideAPair) {
    TLongText text;
    text.Set(u"a" + kPair);
    text.Select(0, 2);
    EXPECT_EQ(text.Anchor(), 0u);
    EXPECT_EQ(text.Caret(), 1u);
    text.Select(3, 9); // beyond the end: at it
    EXPECT_EQ(text.Anchor(), 3u);
    EXPECT_EQ(text.Caret(), 3u);
}

// A click in the part moves the cursor there; the selection the part was
// shown with, given back, leaves a whole selection whole.
TEST(LongText, TheControlsSelectionInThePart) {
    TLongText text;
    text.Paste(TenMegabytes());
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
