#include "form/Components.h"

#include "form/Settings.h"

#include <algorithm>

namespace talvane {
namespace {

using enum TComponentId;

constexpr TFontSpec kSong16{TFace::Song, -16};
constexpr TFontSpec kSong16Bold{TFace::Song, -16, kWindowText, true};
constexpr TFontSpec kSong15Blue{TFace::Song, -15, kBlue};
constexpr TFontSpec kSong13White{TFace::Song, -13, kWhite};
constexpr TFontSpec kSans16BoldLime{TFace::SansSerif, -16, kLime, true};

constexpr TComponent Image(TComponentId id, std::string_view name, TRect bounds, TPicture picture,
                           bool visible = true) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Image,
            .Bounds = bounds,
            .Visible = visible,
            .Picture = picture};
}

constexpr TComponent Label(TComponentId id, std::string_view name, TRect bounds,
                           std::string_view caption, TFontSpec font,
                           TCursor cursor = TCursor::Arrow, TSizing sizing = TSizing::Auto) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Label,
            .Bounds = bounds,
            .Caption = caption,
            .Font = font,
            .Cursor = cursor,
            .Sizing = sizing};
}

constexpr TComponent List(TComponentId id, std::string_view name, TRect bounds, int dropDownCount,
                          int tabOrder) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::ComboBox,
            .Bounds = bounds,
            .Font = kSong16,
            .DropDownCount = dropDownCount,
            .ItemHeight = 16,
            .TabOrder = tabOrder};
}

constexpr TComponent Entry(TComponentId id, std::string_view name, TRect bounds, int tabOrder) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Edit,
            .Bounds = bounds,
            .Font = kSong16,
            .TabOrder = tabOrder};
}

constexpr std::string_view kSongNames[] = {
    "SimSun", "宋体", "AR PL UMing CN", "AR PL SungtiL GB", "Songti SC", "STSong",
};
constexpr std::string_view kSansSerifNames[] = {
    "MS Sans Serif",
    "WenQuanYi Micro Hei",
    "Microsoft YaHei",
    "PingFang SC",
};

constexpr std::array<TComponent, kComponentCount> kTable = {{
    // The background picture is 713 × 504; the component reaches 4 pixels
    // past the client area.
    Image(imgMain, "imgMain", {4, 4, 721, 509}, TPicture::Background),
    Image(imgBtnCalc, "imgBtnCalc", {90, 382, 82, 43}, TPicture::CalcRed),
    List(cmbYear, "cmbYear", {90, 96, 57, 24}, 20, 0),
    List(cmbMonth, "cmbMonth", {152, 96, 57, 24}, 12, 1),
    List(cmbDay, "cmbDay", {211, 96, 57, 24}, 20, 2),
    Entry(txtHeight, "txtHeight", {90, 144, 121, 24}, 3),
    Entry(txtWeight, "txtWeight", {90, 190, 121, 24}, 4),
    List(cmbMind, "cmbMind", {90, 282, 113, 24}, 8, 5),
    // cmbSmoke comes before cmbSex in the tab order, although cmbSex stands above it.
    List(cmbSmoke, "cmbSmoke", {90, 328, 113, 24}, 8, 6),
    List(cmbSex, "cmbSex", {90, 236, 113, 24}, 8, 7),
    Label(Label1, "Label1", {40, 100, 48, 16}, "生日：", kSong16),
    Label(Label2, "Label2", {40, 146, 48, 16}, "身高：", kSong16),
    Label(Label3, "Label3", {40, 192, 48, 16}, "体重：", kSong16),
    Label(Label4, "Label4", {40, 238, 48, 16}, "性别：", kSong16),
    Label(Label5, "Label5", {40, 284, 40, 16}, "心态:", kSong16),
    Label(Label6, "Label6", {40, 330, 48, 16}, "抽烟：", kSong16),
    Label(Label7, "Label7", {217, 147, 64, 16}, "cm(厘米)", kSong16),
    Label(Label8, "Label8", {217, 193, 72, 16}, "kg(公斤）", kSong16),
    Label(lblDieDate, "lblDieDate", {432, 117, 210, 16}, "", kSong16Bold, TCursor::Arrow,
          TSizing::FixedCentred),
    Label(lblTimeLeft, "lblTimeLeft", {432, 239, 210, 16}, "", kSong16Bold, TCursor::Arrow,
          TSizing::FixedCentred),
    Image(imgBtnReset, "imgBtnReset", {185, 382, 82, 43}, TPicture::ResetRed),
    Label(lblBmiMsg, "lblBmiMsg", {40, 453, 253, 15}, "", kSong15Blue, TCursor::HandPoint),
    Label(Label10, "Label10", {400, 360, 299, 13}, "这是一个可以预测死亡时间的神奇计算器，计算方法",
          kSong13White),
    Label(Label11, "Label11", {375, 385, 325, 13},
          "来自于美国卡内基梅隆大学的研究人员和学者。只要回答", kSong13White),
    Label(Label12, "Label12", {375, 410, 325, 13},
          "一些简单的问题，比如生日、性别、身高、体重等信息，", kSong13White),
    Label(Label13, "Label13", {375, 435, 325, 13},
          "计算器就会预测出你死亡的时间。声明：结果仅供测试参", kSong13White),
    Label(Label14, "Label14", {375, 460, 91, 13}, "考，切勿全信！", kSong13White),
    Label(lblAd2, "lblAd2", {410, 301, 256, 16}, "长寿经典秘诀(简单却未必能做到)", kSans16BoldLime,
          TCursor::HandPoint),
    Label(lblAd1, "lblAd1", {410, 157, 137, 16}, "这11类人注定短命", kSans16BoldLime,
          TCursor::HandPoint),
    Label(lblHomePage, "lblHomePage", {96, 480, 128, 15}, kHomePageHost, kSong15Blue,
          TCursor::HandPoint),
    // The button states, never painted: the buttons copy them.
    Image(img001, "img001", {270, 237, 82, 43}, TPicture::CalcGold, false),
    Image(img002, "img002", {270, 286, 82, 43}, TPicture::CalcRed, false),
    Image(img003, "img003", {270, 334, 82, 43}, TPicture::ResetRed, false),
    Image(img004, "img004", {270, 383, 82, 43}, TPicture::ResetGold, false),
}};

constexpr bool RowsInDeclarationOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].Id) != i) return false;
    return true;
}
static_assert(RowsInDeclarationOrder(), "row i describes the component of TComponentId i");

} // namespace

const TFormSpec kForm{"Talvane - 你恐惧你的“死期”吗？", 721, 509, kWhite};

const std::array<TComponent, kComponentCount> kComponents = kTable;

const std::array<TComponentId, 26> kPaintOrder = {
    imgMain, imgBtnCalc, Label1,      Label2,      Label3,    Label4,  Label5,  Label6,  Label7,
    Label8,  lblDieDate, lblTimeLeft, imgBtnReset, lblBmiMsg, Label10, Label11, Label12, Label13,
    Label14, lblAd2,     lblAd1,      lblHomePage, img001,    img002,  img003,  img004,
};

const std::array<TComponentId, 8> kControlOrder = {
    cmbYear, cmbMonth, cmbDay, txtHeight, txtWeight, cmbMind, cmbSmoke, cmbSex,
};

std::span<const std::string_view> FaceNames(TFace face) {
    if (face == TFace::SansSerif) return kSansSerifNames;
    return kSongNames;
}

std::array<TComponentId, 8> TabOrder() {
    std::array<TComponentId, 8> order = kControlOrder;
    std::ranges::sort(order, {}, [](TComponentId id) { return Component(id).TabOrder; });
    return order;
}

} // namespace talvane
