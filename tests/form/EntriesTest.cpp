// What a paste into an entry keeps, in each code unit the front ends use.
#include "form/Entries.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

struct TPasteCase {
    std::string Pasted, Kept;
};

class PasteTest : public ::testing::TestWithParam<TPasteCase> {};

TEST_P(PasteTest, KeepsWhatComesBeforeTheFirstLineBreak) {
    const TPasteCase& c = GetParam();
    EXPECT_EQ(PastedText(std::string_view(c.Pasted)), c.Kept);
    // The same in UTF-16 and wide characters: every case is ASCII.
    const std::u16string utf16(c.Pasted.begin(), c.Pasted.end());
    EXPECT_EQ(PastedLength(std::u16string_view(utf16)), c.Kept.size());
    const std::wstring wide(c.Pasted.begin(), c.Pasted.end());
    EXPECT_EQ(PastedLength(std::wstring_view(wide)), c.Kept.size());
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTest,
                         ::testing::Values(TPasteCase{"175", "175"}, TPasteCase{"175\n", "175"},
                                           TPasteCase{"175\r\n80", "175"},
                                           TPasteCase{"17\r5", "17"}, TPasteCase{"\n175", ""},
                                           TPasteCase{"", ""}, TPasteCase{"1 7\t5", "1 7\t5"}));

TEST(Paste, ChineseTextAndALineBreakInUtf8) {
    EXPECT_EQ(PastedText(std::string_view("一七五\n八十")), "一七五");
    EXPECT_EQ(PastedText(std::u16string_view(u"一七五\n八十")), u"一七五");
}

} // namespace
} // namespace talvane
