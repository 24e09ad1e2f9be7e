// Invariants of the component table that a front end relies on when it
// builds the window from it.
#include "form/Components.h"

#include "form/Readers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace talvane {
namespace {

using enum TComponentId;

// The tests below divide the table by this: lists and entries are controls that get created, and
// the other kinds are painted.
bool IsControl(const TComponent& c) {
    return c.Kind == TKind::ComboBox || c.Kind == TKind::Edit;
}

// A template because the orders it searches are arrays of different lengths, and so of different
// types.
template <class Ids> int Occurrences(const Ids& ids, TComponentId id) {
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// The ids come back in table order, so the lists the tests compare with must be written in that
// order too. The parameter is a plain function pointer: a lambda passed here can't capture
// anything.
std::vector<TComponentId> IdsWhere(bool (*keep)(const TComponent&)) {
    std::vector<TComponentId> ids;
    for (const TComponent& c : kComponents)
        if (keep(c)) ids.push_back(c.Id);
    return ids;
}

TEST(Components, EachRowDescribesItsOwnComponentUnderAUniqueName) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        // An id's numeric value is also its row number. A row moved or inserted without the same
        // change to the enumeration fails here.
        EXPECT_EQ(static_cast<std::size_t>(kComponents[i].Id), i);
        EXPECT_FALSE(kComponents[i].Name.empty());
        EXPECT_TRUE(names.insert(kComponents[i].Name).second) << kComponents[i].Name;
    }
}

// The two orders share out the table: a control is in kControlOrder once and not in kPaintOrder,
// and for any other component it is the other way round. A new component left out of both fails on
// the count of 1.
TEST(Components, PaintedAndCreatedEachExactlyOnce) {
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Occurrences(kPaintOrder, c.Id), IsControl(c) ? 0 : 1);
        EXPECT_EQ(Occurrences(kControlOrder, c.Id), IsControl(c) ? 1 : 0);
    }
}

// The designed order of the lists and entries, then the picture buttons and
// the labels that act, in the order the eye reads them.
TEST(Components, TabOrder) {
    const std::vector<TComponentId> order = {
        cmbYear,    cmbMonth,    cmbDay,    txtHeight,   txtWeight,  cmbMind, cmbSmoke, cmbSex,
        imgBtnCalc, imgBtnReset, lblBmiMsg, lblHomePage, lblDieDate, lblAd1,  lblAd2};
    EXPECT_EQ(TabOrder(), order);
    std::set<int> positions;
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        const bool acts = IsControl(c) || c.Role == TRole::PushButton || c.Role == TRole::Link ||
                          c.Id == lblDieDate;
        // A position of 0 or more marks a stop, so a component that does nothing must have a
        // negative one. lblDieDate is named by itself above because it is a stop without being a
        // control, a button or a link.
        EXPECT_EQ(c.TabOrder >= 0, acts);
        if (acts) {
            EXPECT_TRUE(positions.insert(c.TabOrder).second);
        }
    }
    // Together with the inserts above, which reject a position used twice, this shows that the
    // table has exactly as many stops as the list at the top.
    EXPECT_EQ(positions.size(), order.size());
    // The lists and entries come first, as designed.
    for (const TComponentId id : kControlOrder)
        EXPECT_LT(Component(id).TabOrder, 8);
    EXPECT_EQ(Component(kDefaultButton).Role, TRole::PushButton);
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: one from 90
// with width 82 ends at 172, and another may start at 172.
bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(Components, TheControlsAndButtonsLieApartInsideTheClientArea) {
    std::vector<TComponentId> ids =
        IdsWhere([](const TComponent& c) { return c.Visible && IsControl(c); });
    // The two buttons are images, which IsControl leaves out, so they are added by hand. The
    // background image must stay out: it lies under the rest and would overlap them.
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
}

// The narrow layout puts each visible component whole into one half.
TEST(Components, TheFoldSplitsNoComponent) {
    const TComponent& background = Component(imgMain);
    EXPECT_GT(kForm.FoldAt, background.Bounds.Left);
    // The right limit is the width of the background drawing, not of the component, whose bounds
    // may be wider than what is drawn.
    EXPECT_LT(kForm.FoldAt, background.Bounds.Left + PictureSize(TPicture::Background).Width);
    for (const TComponent& c : kComponents) {
        if (!c.Visible || c.Id == imgMain) continue;
        SCOPED_TRACE(c.Name);
        const bool left = c.Bounds.Left < kForm.FoldAt;
        // Both sides must agree: a component that starts left of the fold must also end at or
        // before it. One that starts at 300 with width 100 and meets a fold at 350 would give true
        // on the left and false on the right.
        EXPECT_EQ(left, c.Bounds.Left + c.Bounds.Width <= kForm.FoldAt);
    }
}

// The notice is drawn as five labels but is one paragraph, read on its first line.
TEST(Components, TheNoticeIsOneParagraph) {
    std::string whole;
    for (const TComponentId id : {Label10, Label11, Label12, Label13, Label14})
        whole += Component(id).Caption;
    EXPECT_EQ(ReadText(Label10, Component(Label10).Caption), whole);
    for (const TComponentId id : {Label11, Label12, Label13, Label14})
        EXPECT_EQ(ReadText(id, Component(id).Caption), "") << Component(id).Name;
    EXPECT_EQ(ReadText(Label1, Component(Label1).Caption), Component(Label1).Caption);
    EXPECT_EQ(ReadText(lblBmiMsg, "x"), "x");
}

TEST(Components, TheHiddenPicturesHoldTheButtonStates) {
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return !c.Visible; }),
              (std::vector<TComponentId>{img001, img002, img003, img004}));
    // The gold drawings are the pressed state and the red ones the released state, as the window's
    // own tests show when they press a button.
    EXPECT_EQ(Component(img001).Picture, TPicture::CalcGold);
    EXPECT_EQ(Component(img002).Picture, TPicture::CalcRed);
    EXPECT_EQ(Component(img003).Picture, TPicture::ResetRed);
    EXPECT_EQ(Component(img004).Picture, TPicture::ResetGold);
    // The buttons start released.
    EXPECT_EQ(Component(imgBtnCalc).Picture, Component(img002).Picture);
    EXPECT_EQ(Component(imgBtnReset).Picture, Component(img003).Picture);
}

TEST(Components, TheLinksAreTheHandCursorLabels) {
    const std::vector<TComponentId> links = {lblBmiMsg, lblAd2, lblAd1, lblHomePage};
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return c.Cursor == TCursor::HandPoint; }), links);
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return c.Role == TRole::Link; }), links);
    for (const TComponentId id : links)
        EXPECT_EQ(Component(id).Kind, TKind::Label);
}

// What a screen reader says of each control: the caption beside it, with
// the unit of an entry; the buttons by the text drawn in them.
TEST(Components, ListsEntriesAndButtonsAreNamedForAssistiveTechnology) {
    std::set<std::string_view> names;
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        if (c.Kind == TKind::ComboBox) {
            EXPECT_EQ(c.Role, TRole::ComboBox);
        } else if (c.Kind == TKind::Edit) {
            EXPECT_EQ(c.Role, TRole::EditableText);
        }
        const bool named = IsControl(c) || c.Role == TRole::PushButton;
        EXPECT_EQ(!c.AccessibleName.empty(), named);
        if (named) {
            EXPECT_TRUE(names.insert(c.AccessibleName).second);
        }
    }
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return c.Role == TRole::PushButton; }),
              (std::vector<TComponentId>{imgBtnCalc, imgBtnReset}));
    for (const TComponentId entry : {txtHeight, txtWeight})
        EXPECT_FALSE(Component(entry).AccessibleDescription.empty()); // its unit
}

TEST(Components, AReaderMeetsEveryComponentWithARoleOnce) {
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Occurrences(kReadingOrder, c.Id), c.Role == TRole::None ? 0 : 1);
        // The roles are tied to the kinds here: an image that is not a button has no role, and a
        // label or control without a role fails. With the line above, this keeps the decorative
        // pictures out of the reading order and everything else in it.
        EXPECT_EQ(c.Role == TRole::None, c.Kind == TKind::Image && c.Role != TRole::PushButton);
    }
    // Each caption comes just before what it names.
    const auto before = [](TComponentId a, TComponentId b) {
        const auto at = [](TComponentId id) {
            return std::find(kReadingOrder.begin(), kReadingOrder.end(), id);
        };
        return at(a) + 1 == at(b);
    };
    EXPECT_TRUE(before(Label1, cmbYear));
    EXPECT_TRUE(before(Label2, txtHeight));
    EXPECT_TRUE(before(Label4, cmbSex));
    EXPECT_TRUE(before(Label6, cmbSmoke));
}

TEST(Components, TheResultsAnnounceTheirChangesUnderTheirHeadings) {
    EXPECT_EQ(IdsWhere([](const TComponent& c) { return c.Announced; }),
              (std::vector<TComponentId>{lblDieDate, lblTimeLeft, lblBmiMsg}));
    for (const TComponentId result : {lblDieDate, lblTimeLeft, lblBmiMsg})
        EXPECT_FALSE(Component(result).AccessibleDescription.empty()); // its heading
}

TEST(Components, EachDrawingHasAFileAtEachScale) {
    EXPECT_EQ(PictureFile(TPicture::Background), "background.jpg");
    EXPECT_EQ(PictureFile(TPicture::CalcGold, 2), "calc-gold@2x.jpg");
    std::set<std::string> files;
    // The numbers are cast straight to TPicture, so the drawings must be numbered from 1 to
    // kPictureCount without a gap. One set holds both scales, so the two sizes of a drawing can't
    // share a file name either.
    for (int p = 1; p <= static_cast<int>(kPictureCount); ++p)
        for (const int scale : {1, 2})
            EXPECT_TRUE(files.insert(PictureFile(static_cast<TPicture>(p), scale)).second);
}

TEST(Components, TheDesignsFaceIsAskedForFirst) {
    for (const TFace face : {TFace::Song, TFace::SansSerif}) {
        EXPECT_EQ(FaceNames(face).front(), DesignFaceName(face));
        EXPECT_GT(FaceNames(face).size(), 1u); // stand-ins where the platform lacks it
    }
}

struct TCentreCase {
    TRect Screen;
    int Width, Height;
    TPoint At;
};

// The screen's own offset is added after centring. On the second screen, (1920 - 727) / 2 is
// 596.5, and 1280 + 596.5 rounds down to 1876. On the small screen (640 - 727) / 2 is negative,
// and the window is held at 0 so that its top left corner can still be reached.
TEST(Components, AWindowIsCentredButNeverOffTheScreensTopOrLeft) {
    const TCentreCase cases[] = {
        {{0, 0, 1280, 1024}, 727, 540, {276, 242}},
        {{0, 0, 1280, 1024}, 728, 541, {276, 241}},     // halves round down
        {{1280, 0, 1920, 1080}, 727, 540, {1876, 270}}, // a second screen
        {{0, 0, 640, 480}, 727, 540, {0, 0}},           // larger than the screen
    };
    for (const TCentreCase& c : cases)
        EXPECT_EQ(CentredIn(c.Screen, c.Width, c.Height), c.At)
            << c.Screen.Left << "," << c.Screen.Top << " " << c.Width << "x" << c.Height;
}

} // namespace
} // namespace talvane
