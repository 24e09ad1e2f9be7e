/*
 * Checks that Widen and Narrow undo each other between UTF-8 and UTF-16, and what Widen makes of a
 * byte that is not UTF-8.
 */
#include "win32/WinText.h"

#include <gtest/gtest.h>

namespace {

using talvane::win32::Narrow;
using talvane::win32::Widen;

struct TTextCase {
    std::string Utf8;
    std::wstring Utf16;
};

class WinTextTest : public testing::TestWithParam<TTextCase> {};

TEST_P(WinTextTest, CrossesBothWays) {
    EXPECT_EQ(Widen(GetParam().Utf8), GetParam().Utf16);
    EXPECT_EQ(Narrow(GetParam().Utf16), GetParam().Utf8);
}

// The last case gives its length, 3, because a plain literal would stop at the embedded null.
INSTANTIATE_TEST_SUITE_P(
    Texts, WinTextTest,
    testing::Values(TTextCase{"", L""}, TTextCase{"175", L"175"},
                    TTextCase{"Talvane - 你恐惧你的“死期”吗？", L"Talvane - 你恐惧你的“死期”吗？"},
                    // Outside the basic plane: a surrogate pair in UTF-16.
                    TTextCase{"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
                    TTextCase{std::string("a\0b", 3), std::wstring(L"a\0b", 3)}));

TEST(WinText, InvalidUtf8BecomesReplacementCharacters) {
    // The literals are split because "\xFF2" would read the 2 as another hex digit.
    EXPECT_EQ(Widen("1\xFF"
                    "2"),
              L"1\xFFFD"
              L"2");
}

} // namespace
