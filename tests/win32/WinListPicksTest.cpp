#include "win32/WinListPicks.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using talvane::win32::TListNote;
using talvane::win32::TListPicks;

struct TNote {
    TListNote Note;
    bool Dropped = false;
    bool Differs = false;
};

struct TPickCase {
    const char* Name;
    std::vector<TNote> Notes; // one user action
    std::vector<bool> Picks;  // whether each note is forwarded
};

class ListPicksTest : public testing::TestWithParam<TPickCase> {};

TEST_P(ListPicksTest, ForwardsOnePickPerAction) {
    TListPicks picks;
    std::vector<bool> forwarded;
    for (const TNote& note : GetParam().Notes)
        forwarded.push_back(picks.IsPick(note.Note, note.Dropped, note.Differs));
    EXPECT_EQ(forwarded, GetParam().Picks);
}

constexpr auto Change = TListNote::SelChange;
constexpr auto EndOk = TListNote::SelEndOk;
constexpr auto CloseUp = TListNote::CloseUp;

INSTANTIATE_TEST_SUITE_P(
    Actions, ListPicksTest,
    testing::Values(
        // A click on an item: the change while open, then the end, then the close.
        TPickCase{"ClickChangeFirst",
                  {{Change, true, true}, {EndOk, true}, {CloseUp, false}},
                  {false, true, false}},
        // The same click where the change comes after the close.
        TPickCase{"ClickChangeLast",
                  {{EndOk, true}, {CloseUp, false}, {Change, false}},
                  {true, false, false}},
        // Picking the item already selected is still a pick.
        TPickCase{"SameItem", {{EndOk, true, false}, {CloseUp, false, false}}, {true, false}},
        TPickCase{"KeyOnClosedList", {{Change, false, true}}, {true}},
        // Arrows while open, then a cancel that keeps the item reached.
        TPickCase{"CancelKeepsItem",
                  {{Change, true, true}, {Change, true, true}, {CloseUp, false, true}},
                  {false, false, true}},
        TPickCase{"CancelBack", {{Change, true, true}, {CloseUp, false, false}}, {false, false}}),
    [](const testing::TestParamInfo<TPickCase>& info) { return std::string(info.param.Name); });

TEST(ListPicks, EachActionPicksAgain) {
    TListPicks picks;
    EXPECT_TRUE(picks.IsPick(TListNote::SelChange, false, true));
    EXPECT_FALSE(picks.IsPick(TListNote::SelEndOk, false, false));
    picks.EndOfAction();
    EXPECT_TRUE(picks.IsPick(TListNote::SelChange, false, true));
}

} // namespace
