// The units a screen reader asks for in an entry's text, boundary by
// boundary: at, before and after an offset, at the start, middle and end,
// on an empty text, over surrogate pairs and on a 10 MB text.
#include "form/TextUnits.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

struct TUnitCase {
    std::u16string Text;
    int Offset;
    TTextUnit Unit;
    TTextSpan At, Before, After;
};

void PrintTo(const TUnitCase& c, std::ostream* out) {
    *out << "offset " << c.Offset << " unit " << static_cast<int>(c.Unit) << " in a text of "
         << c.Text.size();
}

class TextUnitsTest : public ::testing::TestWithParam<TUnitCase> {};

TEST_P(TextUnitsTest, AnswersAtBeforeAndAfter) {
    const TUnitCase& c = GetParam();
    EXPECT_EQ(UnitAt(c.Text, c.Offset, c.Unit), c.At);
    EXPECT_EQ(UnitBefore(c.Text, c.Offset, c.Unit), c.Before);
    EXPECT_EQ(UnitAfter(c.Text, c.Offset, c.Unit), c.After);
}

constexpr auto kChar = TTextUnit::Character;
constexpr auto kWord = TTextUnit::Word;
constexpr auto kLine = TTextUnit::Line;
constexpr TTextSpan kNone{-1, -1};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, TextUnitsTest, ::testing::Values(
    TUnitCase{u"180", 0, kChar, {0, 1}, {0, 0}, {1, 2}},
    TUnitCase{u"180", 1, kChar, {1, 2}, {0, 1}, {2, 3}},
    TUnitCase{u"180", 2, kChar, {2, 3}, {1, 2}, {3, 3}},
    TUnitCase{u"180", 3, kChar, {3, 3}, {2, 3}, {3, 3}},
    // A surrogate pair is one character, from either of its halves.
    TUnitCase{u"1\U0001F600" u"2", 1, kChar, {1, 3}, {0, 1}, {3, 4}},
    TUnitCase{u"1\U0001F600" u"2", 2, kChar, {1, 3}, {0, 1}, {3, 4}},
    TUnitCase{u"1\U0001F600" u"2", 4, kChar, {4, 4}, {3, 4}, {4, 4}},
    TUnitCase{u"", 0, kChar, {0, 0}, {0, 0}, {0, 0}},
    TUnitCase{u"180", -1, kChar, kNone, kNone, kNone},
    TUnitCase{u"180", 4, kChar, kNone, kNone, kNone}));

INSTANTIATE_TEST_SUITE_P(Words, TextUnitsTest, ::testing::Values(
    TUnitCase{u"180", 0, kWord, {0, 3}, {0, 0}, {3, 3}},
    TUnitCase{u"180", 3, kWord, {0, 3}, {0, 0}, {3, 3}},
    // A number's point is part of it; a point elsewhere is a sign.
    TUnitCase{u"175.5 cm", 2, kWord, {0, 5}, {0, 0}, {5, 6}},
    TUnitCase{u"175.5 cm", 5, kWord, {5, 6}, {0, 5}, {6, 8}},
    TUnitCase{u"175.5 cm", 8, kWord, {6, 8}, {5, 6}, {8, 8}},
    TUnitCase{u"5.", 1, kWord, {1, 2}, {0, 1}, {2, 2}},
    TUnitCase{u"1,7e+2", 3, kWord, {0, 4}, {0, 0}, {4, 5}},
    // Blanks are one word, a tab and a full-width space among them.
    TUnitCase{u"1 \t\u3000" u"2", 2, kWord, {1, 4}, {0, 1}, {4, 5}},
    // Han characters and full-width signs each stand alone.
    TUnitCase{u"一七五厘米", 2, kWord, {2, 3}, {1, 2}, {3, 4}},
    TUnitCase{u"kg(公斤）", 5, kWord, {5, 6}, {4, 5}, {6, 6}},
    TUnitCase{u"1\U00020000" u"2", 1, kWord, {1, 3}, {0, 1}, {3, 4}},
    TUnitCase{u"", 0, kWord, {0, 0}, {0, 0}, {0, 0}},
    TUnitCase{u"180", 9, kWord, kNone, kNone, kNone}));

INSTANTIATE_TEST_SUITE_P(Lines, TextUnitsTest, ::testing::Values(
    TUnitCase{u"175 cm", 0, kLine, {0, 6}, {0, 0}, {6, 6}},
    TUnitCase{u"175 cm", 6, kLine, {0, 6}, {0, 0}, {6, 6}},
    TUnitCase{u"", 0, kLine, {0, 0}, {0, 0}, {0, 0}},
    TUnitCase{u"175", -5, kLine, kNone, kNone, kNone}));
// clang-format on

// An entry's words, as Ctrl+Right and Ctrl+Left move by them: blanks and
// ASCII punctuation part them (a number's point too), Han characters and
// other signs make them, a surrogate pair is never cut.
TEST(TextUnits, AnEntrysWordsAsCtrlMovesByThem) {
    const struct {
        std::u16string_view Text;
        std::size_t Offset;
        bool Forward;
        std::size_t Edge;
    } kCases[] = {
        {u"175 cm, 70 kg", 0, true, 4},
        {u"175 cm, 70 kg", 4, true, 8},
        {u"175 cm, 70 kg", 12, false, 11},
        {u"175 cm, 70 kg", 11, false, 8},
        {u"175 cm, 70 kg", 13, true, 13},
        {u"175 cm", 0, false, 0},
        {u"175.5", 0, true, 4},
        {u"身高\u00A0175", 0, true, 3},
        {u"身高，175厘米", 0, true, 3},
        {u"身高，175厘米", 8, false, 3},
        {u"kg（公斤）", 0, true, 6},
        {u"a\U0001F600 b", 3, false, 0},
        {u"", 0, true, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(EntryWordEdge(c.Text, c.Offset, c.Forward), c.Edge)
            << (c.Forward ? "forward" : "backward") << " from " << c.Offset << " in a text of "
            << c.Text.size();
}

// A pasted 10 MB: one word of digits, its start, middle and end answered
// for every unit.
TEST(TextUnits, TenMegabytesAnswerEveryQuestion) {
    const int size = 10 * 1024 * 1024;
    std::u16string text(static_cast<std::size_t>(size), u'7');
    text[static_cast<std::size_t>(size / 2)] = u' ';
    for (const int offset : {0, size / 2, size / 2 + 1, size - 1, size}) {
        for (const TTextUnit unit : {kChar, kWord, kLine}) {
            const TTextSpan at = UnitAt(text, offset, unit);
            EXPECT_LE(at.Start, at.End);
            EXPECT_LE(UnitBefore(text, offset, unit).End, std::max(at.Start, 0));
            EXPECT_GE(UnitAfter(text, offset, unit).Start, at.End);
        }
    }
    EXPECT_EQ(UnitAt(text, 3, kWord), (TTextSpan{0, size / 2}));
    EXPECT_EQ(UnitAt(text, size, kWord), (TTextSpan{size / 2 + 1, size}));
    EXPECT_EQ(UnitBefore(text, size, kWord), (TTextSpan{size / 2, size / 2 + 1}));
}

// Walking a text word by word, as Ctrl+Right does, reaches its end in as
// many steps as it has words, and back again.
TEST(TextUnits, WalkingByWordsEnds) {
    const std::u16string text = u"身高 175.5 cm, 体重 70";
    int offset = 0, steps = 0;
    while (offset < static_cast<int>(text.size()) && steps < 100) {
        offset = UnitAt(text, offset, kWord).End;
        ++steps;
    }
    EXPECT_EQ(offset, static_cast<int>(text.size()));
    EXPECT_EQ(steps, 12); // 身 高 ␠ 175.5 ␠ cm , ␠ 体 重 ␠ 70
    while (offset > 0 && steps < 200) {
        offset = UnitBefore(text, offset, kWord).Start;
        ++steps;
    }
    EXPECT_EQ(offset, 0);
}

// One to four bytes a character, a surrogate pair as one, a half alone as U+FFFD.
TEST(TextUnits, Utf8OfAnEntrysText) {
    EXPECT_EQ(Utf8Of(u"175.5"), "175.5");
    EXPECT_EQ(Utf8Of(u"\u00e9\u8eab\U0001F600"), "\xc3\xa9\xe8\xba\xab\xf0\x9f\x98\x80");
    EXPECT_EQ(Utf8Of(std::u16string{u'1', char16_t(0xD83D), u'2'}), "1\xef\xbf\xbd"
                                                                    "2");
    EXPECT_EQ(Utf8Of(std::u16string{char16_t(0xDE00)}), "\xef\xbf\xbd");
    EXPECT_EQ(Utf8Of(std::u16string(1, u'\0')), std::string(1, '\0'));
}

} // namespace
} // namespace talvane
