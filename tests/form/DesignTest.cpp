// The window as its design gives it, typed here a second time on purpose:
// a changed place, text, font, accessible name or picture in the component
// table (or a box's title, the page's own texts) fails this test unless the
// design changed too. It is the one test that does: every other test reads
// these facts from form/ and compares a front end with them.
#include "form/Boxes.h"
#include "form/Components.h"
#include "form/Loading.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace talvane {
namespace {

using enum TComponentId;

// The font of the image rows. Images draw no text, and the test below skips the font for them, so
// this value is a filler.
constexpr TFontSpec kNone{};
constexpr TFontSpec Song16{TFace::Song, -16};
constexpr TFontSpec Song16Bold{TFace::Song, -16, kWindowText, true};
constexpr TFontSpec Song15Blue{TFace::Song, -15, kBlue};
constexpr TFontSpec Song13White{TFace::Song, -13, kWhite};
constexpr TFontSpec Sans16LimeBold{TFace::SansSerif, -16, kLime, true};

// Holds just what the design gives. Roles, accessible names and the announced flag are the
// program's own additions to a component and are checked in ComponentsTest.cpp, so a change to
// those needs no change here.
struct TDesigned {
    TComponentId Id;
    std::string_view Name;
    TKind Kind;
    TRect Bounds;
    std::string_view Caption;
    TFontSpec Font;
    bool Visible;
    TCursor Cursor;
    TSizing Sizing;
    int DropDownCount, ItemHeight;
    int TabOrder; // the lists' and entries'; the rest are the program's own stops
    TPicture Picture;
};

constexpr auto A = TCursor::Arrow;
constexpr auto H = TCursor::HandPoint;
constexpr auto Auto = TSizing::Auto;
constexpr auto Fixed = TSizing::FixedCentred;
constexpr auto NoSizing = TSizing::None;
constexpr auto Img = TKind::Image;
constexpr auto Lbl = TKind::Label;
constexpr auto Cmb = TKind::ComboBox;
constexpr auto Edt = TKind::Edit;
// Not a position but a mark that switches the comparison of the tab order off for its row. Where
// those components stand in the order is fixed by the TabOrder test in ComponentsTest.cpp.
constexpr int kAny = -2; // a stop the design does not give

// clang-format off
constexpr TDesigned kDesign[] = {
    {imgMain,     "imgMain",     Img, {4, 4, 721, 509},   "", kNone, true,  A, NoSizing, 0, 0, kAny, TPicture::Background},
    {imgBtnCalc,  "imgBtnCalc",  Img, {90, 382, 82, 43},  "", kNone, true,  A, NoSizing, 0, 0, kAny, TPicture::CalcRed},
    {cmbYear,     "cmbYear",     Cmb, {90, 96, 57, 24},   "", Song16, true, A, NoSizing, 20, 16, 0, TPicture::None},
    {cmbMonth,    "cmbMonth",    Cmb, {152, 96, 57, 24},  "", Song16, true, A, NoSizing, 12, 16, 1, TPicture::None},
    {cmbDay,      "cmbDay",      Cmb, {211, 96, 57, 24},  "", Song16, true, A, NoSizing, 20, 16, 2, TPicture::None},
    {txtHeight,   "txtHeight",   Edt, {90, 144, 121, 24}, "", Song16, true, A, NoSizing, 0, 0, 3, TPicture::None},
    {txtWeight,   "txtWeight",   Edt, {90, 190, 121, 24}, "", Song16, true, A, NoSizing, 0, 0, 4, TPicture::None},
    {cmbMind,     "cmbMind",     Cmb, {90, 282, 113, 24}, "", Song16, true, A, NoSizing, 8, 16, 5, TPicture::None},
    {cmbSmoke,    "cmbSmoke",    Cmb, {90, 328, 113, 24}, "", Song16, true, A, NoSizing, 8, 16, 6, TPicture::None},
    {cmbSex,      "cmbSex",      Cmb, {90, 236, 113, 24}, "", Song16, true, A, NoSizing, 8, 16, 7, TPicture::None},
    {Label1,      "Label1",      Lbl, {40, 100, 48, 16},  "生日：", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label2,      "Label2",      Lbl, {40, 146, 48, 16},  "身高：", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label3,      "Label3",      Lbl, {40, 192, 48, 16},  "体重：", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label4,      "Label4",      Lbl, {40, 238, 48, 16},  "性别：", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label5,      "Label5",      Lbl, {40, 284, 40, 16},  "心态:", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label6,      "Label6",      Lbl, {40, 330, 48, 16},  "抽烟：", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label7,      "Label7",      Lbl, {217, 147, 64, 16}, "cm(厘米)", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label8,      "Label8",      Lbl, {217, 193, 72, 16}, "kg(公斤）", Song16, true, A, Auto, 0, 0, kAny, TPicture::None},
    {lblDieDate,  "lblDieDate",  Lbl, {432, 117, 210, 16}, "", Song16Bold, true, A, Fixed, 0, 0, kAny, TPicture::None},
    {lblTimeLeft, "lblTimeLeft", Lbl, {432, 239, 210, 16}, "", Song16Bold, true, A, Fixed, 0, 0, kAny, TPicture::None},
    {imgBtnReset, "imgBtnReset", Img, {185, 382, 82, 43}, "", kNone, true,  A, NoSizing, 0, 0, kAny, TPicture::ResetRed},
    {lblBmiMsg,   "lblBmiMsg",   Lbl, {40, 453, 253, 15}, "", Song15Blue, true, H, Auto, 0, 0, kAny, TPicture::None},
    {Label10,     "Label10",     Lbl, {400, 360, 299, 13}, "这是一个可以预测死亡时间的神奇计算器，计算方法", Song13White, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label11,     "Label11",     Lbl, {375, 385, 325, 13}, "来自于美国卡内基梅隆大学的研究人员和学者。只要回答", Song13White, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label12,     "Label12",     Lbl, {375, 410, 325, 13}, "一些简单的问题，比如生日、性别、身高、体重等信息，", Song13White, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label13,     "Label13",     Lbl, {375, 435, 325, 13}, "计算器就会预测出你死亡的时间。声明：结果仅供测试参", Song13White, true, A, Auto, 0, 0, kAny, TPicture::None},
    {Label14,     "Label14",     Lbl, {375, 460, 91, 13},  "考，切勿全信！", Song13White, true, A, Auto, 0, 0, kAny, TPicture::None},
    {lblAd2,      "lblAd2",      Lbl, {410, 301, 256, 16}, "长寿经典秘诀(简单却未必能做到)", Sans16LimeBold, true, H, Auto, 0, 0, kAny, TPicture::None},
    {lblAd1,      "lblAd1",      Lbl, {410, 157, 137, 16}, "这11类人注定短命", Sans16LimeBold, true, H, Auto, 0, 0, kAny, TPicture::None},
    // The caption is the build's HomePageHost, which FormTest holds to the build.
    {lblHomePage, "lblHomePage", Lbl, {96, 480, 128, 15}, {}, Song15Blue, true, H, Auto, 0, 0, kAny, TPicture::None},
    {img001,      "img001",      Img, {270, 237, 82, 43}, "", kNone, false, A, NoSizing, 0, 0, kAny, TPicture::CalcGold},
    {img002,      "img002",      Img, {270, 286, 82, 43}, "", kNone, false, A, NoSizing, 0, 0, kAny, TPicture::CalcRed},
    {img003,      "img003",      Img, {270, 334, 82, 43}, "", kNone, false, A, NoSizing, 0, 0, kAny, TPicture::ResetRed},
    {img004,      "img004",      Img, {270, 383, 82, 43}, "", kNone, false, A, NoSizing, 0, 0, kAny, TPicture::ResetGold},
};
// clang-format on
static_assert(std::size(kDesign) == kComponentCount);

// Each row is looked up by its id, so the order of kDesign carries no meaning. The static_assert
// above makes a new component without a row here, or a row without a component, stop the build
// before this test can run.
TEST(Design, EveryComponentStandsWhereTheDesignPutsIt) {
    for (const TDesigned& d : kDesign) {
        const TComponent& c = Component(d.Id);
        SCOPED_TRACE(d.Name);
        EXPECT_EQ(c.Name, d.Name);
        EXPECT_EQ(c.Kind, d.Kind);
        EXPECT_EQ(c.Bounds, d.Bounds);
        // The row for the home page has an empty caption, as its text comes from the build's
        // settings; comparing it would fail for every build that sets one.
        if (d.Id != lblHomePage) {
            EXPECT_EQ(c.Caption, d.Caption);
        }
        if (d.Kind != TKind::Image) {
            EXPECT_EQ(c.Font, d.Font);
        }
        EXPECT_EQ(c.Visible, d.Visible);
        EXPECT_EQ(c.Cursor, d.Cursor);
        // Sizing is compared for labels alone; in the other rows the value is a filler, like kNone
        // in the rows of images.
        if (d.Kind == TKind::Label) {
            EXPECT_EQ(c.Sizing, d.Sizing);
        }
        EXPECT_EQ(c.DropDownCount, d.DropDownCount);
        EXPECT_EQ(c.ItemHeight, d.ItemHeight);
        // The eight lists and entries have designed positions, 0 to 7; the rest hold kAny, which
        // would match no real position if it were compared.
        if (d.TabOrder != kAny) {
            EXPECT_EQ(c.TabOrder, d.TabOrder);
        }
        EXPECT_EQ(c.Picture, d.Picture);
    }
}

// What a reader is told where no caption says it: the caption beside a list
// or entry, the text drawn in a picture button, an entry's unit, the
// heading drawn above a result. Every other component has neither.
struct TNamed {
    TComponentId Id;
    std::string_view Name, Description;
};

constexpr TNamed kNamed[] = {
    {cmbYear, "生日 年", ""},
    {cmbMonth, "生日 月", ""},
    {cmbDay, "生日 日", ""},
    {txtHeight, "身高", "厘米"},
    {txtWeight, "体重", "公斤"},
    {cmbMind, "心态", ""},
    {cmbSmoke, "抽烟", ""},
    {cmbSex, "性别", ""},
    {imgBtnCalc, "计算", ""},
    {imgBtnReset, "重置", ""},
    {lblBmiMsg, "", "BMI"},
    {lblDieDate, "", "您的死亡时间是"},
    {lblTimeLeft, "", "您的生命仅剩"},
};

TEST(Design, WhatAReaderIsToldBesideTheCaptions) {
    for (const TComponent& c : kComponents) {
        SCOPED_TRACE(c.Name);
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [&](const TNamed& n) { return n.Id == c.Id; });
        EXPECT_EQ(c.AccessibleName, named != std::end(kNamed) ? named->Name : "");
        EXPECT_EQ(c.AccessibleDescription, named != std::end(kNamed) ? named->Description : "");
    }
}

TEST(Design, TheWindowAndItsPictures) {
    EXPECT_EQ(kForm.Name, "Form1");
    EXPECT_EQ(kForm.ClassName, "TForm1");
    EXPECT_EQ(kForm.Caption, "Talvane - 你恐惧你的“死期”吗？");
    EXPECT_EQ(kForm.ClientWidth, 721);
    EXPECT_EQ(kForm.ClientHeight, 509);
    EXPECT_EQ(kForm.Color, kWhite);
    EXPECT_FALSE(kForm.Sizeable);
    EXPECT_TRUE(kForm.MinimizeButton);
    EXPECT_FALSE(kForm.MaximizeButton);
    EXPECT_EQ(PictureSize(TPicture::Background), (TSize{713, 504}));
    for (TPicture button :
         {TPicture::CalcGold, TPicture::CalcRed, TPicture::ResetRed, TPicture::ResetGold})
        EXPECT_EQ(PictureSize(button), (TSize{82, 43}));
    EXPECT_EQ(kIconSize, 72);
    EXPECT_EQ(kWhite.Rgb, 0xFFFFFFu);
    EXPECT_EQ(kBlue.Rgb, 0x0000FFu);
    EXPECT_EQ(kLime.Rgb, 0x00FF00u);
    EXPECT_TRUE(kWindowText.System);
    EXPECT_EQ(DesignFaceName(TFace::Song), "宋体");
    EXPECT_EQ(DesignFaceName(TFace::SansSerif), "MS Sans Serif");
}

TEST(Design, TheBoxesAndThePagesOwnTexts) {
    EXPECT_EQ(kWarningBoxTitle, "Talvane");
    EXPECT_EQ(kBoxButtonText, "确定");
    EXPECT_EQ(kBoxFont, (TFontSpec{TFace::Song, -12}));
    EXPECT_EQ(kLoadingText, "正在载入…");
    EXPECT_EQ(kLoadFailedText, "程序未能载入。请检查网络后重新打开本页。");
    EXPECT_EQ(kNoScriptText, "本页需要 JavaScript，请启用后重新打开。");
    EXPECT_EQ(kOfflineFailedText, "本页未能保存，无网络时无法打开。");
}

TEST(Design, PaintCreationAndTabOrders) {
    // Later components are painted over earlier ones, so imgMain has to come first: it spans the
    // window and would cover whatever was painted before it. The array takes its length from the
    // list, and arrays of different lengths don't compare, so an id added on one side alone stops
    // the build.
    const auto paint = std::to_array<TComponentId>({
        imgMain,     imgBtnCalc, Label1,  Label2,     Label3,      Label4,      Label5,
        Label6,      Label7,     Label8,  lblDieDate, lblTimeLeft, imgBtnReset, lblBmiMsg,
        Label10,     Label11,    Label12, Label13,    Label14,     lblAd2,      lblAd1,
        lblHomePage, img001,     img002,  img003,     img004,
    });
    EXPECT_EQ(kPaintOrder, paint);
    // The order in which the controls are created. It is also the order of their tab positions 0
    // to 7, which is why the same array is compared with the start of TabOrder() below. Sex comes
    // last in it although its list stands above mind and smoking in the window.
    const auto controls = std::to_array<TComponentId>(
        {cmbYear, cmbMonth, cmbDay, txtHeight, txtWeight, cmbMind, cmbSmoke, cmbSex});
    EXPECT_EQ(kControlOrder, controls);
    // Tab reaches the lists and entries first, in the designed order.
    const std::vector<TComponentId> tab = TabOrder();
    // An ASSERT, because std::equal is given no end for the second range: it reads controls.size()
    // elements from tab and would run past the end of a shorter one.
    ASSERT_GE(tab.size(), controls.size());
    EXPECT_TRUE(std::equal(controls.begin(), controls.end(), tab.begin()));
}

} // namespace
} // namespace talvane
