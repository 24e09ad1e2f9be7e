// The card window as its table gives it, and how it fits a smaller screen.
// Its captions are typed here a second time on purpose, as the design's.
#include "form/CardWindow.h"

#include "form/Card.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace talvane {
namespace {

using enum TCardComponentId;

bool Inside(const TRect& r, int width, int height) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width && r.Top + r.Height <= height;
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(CardWindow, EachRowDescribesItsOwnComponentUnderAUniqueName) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kCardComponents.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kCardComponents[i].Id), i);
        EXPECT_TRUE(names.insert(kCardComponents[i].Name).second) << kCardComponents[i].Name;
    }
}

// The picture first, so that a reader meets the card; then the desktop's
// actions but the card window itself, left to right.
TEST(CardWindow, ThePictureThenThreeActionsInTabOrder) {
    struct TDesigned {
        TCardComponentId Id;
        TCardKind Kind;
        int TabOrder;
        std::string_view Caption, AccessibleName;
    };
    const TDesigned design[] = {
        {imgCard, TCardKind::Picture, 0, "", ""},
        {btnCopy, TCardKind::Button, 1, "复制结果", "复制结果"},
        {btnSave, TCardKind::Button, 2, "保存图片…", "保存图片"},
        {btnPrint, TCardKind::Button, 3, "打印…", "打印"},
    };
    for (const TDesigned& d : design) {
        const TCardComponent& c = CardComponent(d.Id);
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Kind, d.Kind);
        EXPECT_EQ(c.TabOrder, d.TabOrder);
        EXPECT_EQ(CaptionOf(c), d.Caption);
        EXPECT_EQ(AccessibleNameOf(c), d.AccessibleName);
    }
    std::vector<TCommand> commands;
    for (const TCardComponent& c : kCardComponents)
        if (c.Command) commands.push_back(*c.Command);
    EXPECT_EQ(commands, (std::vector<TCommand>{TCommand::Copy, TCommand::Save, TCommand::Print}));
}

TEST(CardWindow, AFixedWindowWithTheCardAtHalfItsSize) {
    EXPECT_EQ(kCardWindow.Caption, "Talvane - 我的一生");
    EXPECT_FALSE(kCardWindow.Sizeable);
    EXPECT_FALSE(kCardWindow.MinimizeButton);
    EXPECT_FALSE(kCardWindow.MaximizeButton);
    const TRect picture = CardComponent(imgCard).Bounds;
    EXPECT_EQ(picture.Width * 2, kCardSize.Width);
    EXPECT_EQ(picture.Height * 2, kCardSize.Height);
}

struct TRoomCase {
    TSize Room;
    int PictureHeight;
};

void PrintTo(const TRoomCase& c, std::ostream* out) {
    *out << c.Room.Width << " × " << c.Room.Height;
}

class FitCardWindowTest : public ::testing::TestWithParam<TRoomCase> {};

// The table's on a screen with room for it; on a smaller one the picture
// shrinks, as wide as the card's shape says, down to a third of its size;
// the buttons stay under it, all inside the window and apart.
TEST_P(FitCardWindowTest, ThePictureShrinksToTheRoom) {
    const TRoomCase& c = GetParam();
    const TCardWindowLayout layout = FitCardWindow(c.Room);
    const TRect picture = layout.Bounds[static_cast<std::size_t>(imgCard)];
    EXPECT_EQ(picture.Height, c.PictureHeight);
    EXPECT_NEAR(picture.Width, picture.Height * kCardSize.Width / double(kCardSize.Height), 1);
    if (c.PictureHeight > CardComponent(imgCard).Bounds.Height / 3) {
        EXPECT_LE(layout.ClientHeight, c.Room.Height);
        EXPECT_LE(layout.ClientWidth, c.Room.Width);
    }
    for (const TCardComponent& component : kCardComponents) {
        const TRect r = layout.Bounds[static_cast<std::size_t>(component.Id)];
        SCOPED_TRACE(component.Name);
        EXPECT_TRUE(Inside(r, layout.ClientWidth, layout.ClientHeight));
        for (const TCardComponent& other : kCardComponents) {
            if (other.Id == component.Id) continue;
            EXPECT_FALSE(Overlap(r, layout.Bounds[static_cast<std::size_t>(other.Id)]))
                << other.Name;
        }
        if (component.Kind == TCardKind::Button) {
            EXPECT_GT(r.Top, picture.Top + picture.Height);
            EXPECT_EQ(r.Width, component.Bounds.Width);
            EXPECT_EQ(r.Height, component.Bounds.Height);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FitCardWindowTest,
                         ::testing::Values(TRoomCase{{1920, 1040}, 675}, TRoomCase{{564, 739}, 675},
                                           TRoomCase{{1366, 700}, 636},
                                           TRoomCase{{800, 250}, 225}));

TEST(CardWindow, TheTablesLayoutIsWhatAScreenWithRoomGets) {
    const TCardWindowLayout layout = FitCardWindow({4000, 4000});
    EXPECT_EQ(layout.ClientWidth, kCardWindow.ClientWidth);
    EXPECT_EQ(layout.ClientHeight, kCardWindow.ClientHeight);
    for (const TCardComponent& c : kCardComponents)
        EXPECT_EQ(layout.Bounds[static_cast<std::size_t>(c.Id)], c.Bounds) << c.Name;
}

} // namespace
} // namespace talvane
