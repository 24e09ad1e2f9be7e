// Invariants of the component table that a front end relies on when it
// builds the window from it.
#include "form/Components.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace talvane {
namespace {

using enum TComponentId;

bool IsControl(const TComponent& c) {
    return c.Kind == TKind::ComboBox || c.Kind == TKind::Edit;
}

template <class Ids> int Occurrences(const Ids& ids, TComponentId id) {
    return static_cast<int>(std::ranges::count(ids, id));
}

std::vector<TComponentId> IdsWhere(bool (*keep)(const TComponent&)) {
    std::vector<TComponentId> ids;
    for (const TComponent& c : kComponents)
        if (keep(c)) ids.push_back(c.Id);
    return ids;
}

TEST(Components, EachRowDescribesItsOwnComponentUnderAUniqueName) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kComponents[i].Id), i);
        EXPECT_FALSE(kComponents[i].Name.empty());
        EXPECT_TRUE(names.insert(kComponents[i].Name).second) << kComponents[i].Name;
    }
}

TEST(Components, PaintedAndCreatedEachExactlyOnce) {
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Occurrences(kPaintOrder, c.Id), IsControl(c) ? 0 : 1);
        EXPECT_EQ(Occurrences(kControlOrder, c.Id), IsControl(c) ? 1 : 0);
    }
}

TEST(Components, TabOrder) {
    EXPECT_EQ(TabOrder(), (std::array<TComponentId, 8>{cmbYear, cmbMonth, cmbDay, txtHeight,
                                                       txtWeight, cmbMind, cmbSmoke, cmbSex}));
    std::set<int> positions;
    for (const TComponent& c : kComponents) {
        if (IsControl(c)) {
            positions.insert(c.TabOrder);
        } else {
            EXPECT_EQ(c.TabOrder, -1) << c.Name;
        }
    }
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(Components, TheControlsAndButtonsLieApartInsideTheClientArea) {
    std::vector<TComponentId> ids =
        IdsWhere([](const TComponent& c) { return c.Visible && IsControl(c); });
    ids.insert(ids.end(), {imgBtnCalc, imgBtnReset});
    for (const TComponentId id : ids) {
        const TComponent& c = Component(id);
        SCOPED_TRACE(c.Name);
        EXPECT_GT(c.Bounds.Width, 0);
        EXPECT_GT(c.Bounds.Height, 0);
        EXPECT_GE(c.Bounds.Left, 0);
        EXPECT_GE(c.Bounds.Top, 0);
        EXPECT_LE(c.Bounds.Left + c.Bounds.Width, kForm.ClientWidth);
        EXPECT_LE(c.Bounds.Top + c.Bounds.Height, kForm.ClientHeight);
        for (const TComponentId other : ids) {
            if (other == id) continue;
            EXPECT_FALSE(Overlap(c.Bounds, Component(other).Bounds)) << Component(other).Name;
        }
    }
    EXPECT_EQ(kForm.ClientWidth, 721);
    EXPECT_EQ(kForm.ClientHeight, 509);
}

TEST(Components, TheHiddenPicturesHoldTheButtonStates) {
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return !c.Visible; }),
              (std::vector<TComponentId>{img001, img002, img003, img004}));
    EXPECT_EQ(Component(img001).Picture, TPicture::CalcGold);
    EXPECT_EQ(Component(img002).Picture, TPicture::CalcRed);
    EXPECT_EQ(Component(img003).Picture, TPicture::ResetRed);
    EXPECT_EQ(Component(img004).Picture, TPicture::ResetGold);
    // The buttons start released.
    EXPECT_EQ(Component(imgBtnCalc).Picture, Component(img002).Picture);
    EXPECT_EQ(Component(imgBtnReset).Picture, Component(img003).Picture);
}

TEST(Components, TheLinksAreTheHandCursorLabels) {
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return c.Cursor == TCursor::HandPoint; }),
              (std::vector<TComponentId>{lblBmiMsg, lblAd2, lblAd1, lblHomePage}));
    for (const TComponentId id : {lblBmiMsg, lblAd2, lblAd1, lblHomePage})
        EXPECT_EQ(Component(id).Kind, TKind::Label);
}

} // namespace
} // namespace talvane
