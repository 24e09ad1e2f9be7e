// The component table. The design's plain names, for a reader of the rows:
//   Label1          the caption beside the three birth-date lists
//   Label2, Label3  the captions beside the height and weight entries
//   Label4          the caption beside cmbSex
//   Label5, Label6  the captions beside cmbMind and cmbSmoke
//   Label7, Label8  the units after the height and weight entries
//   Label10-Label14 the notice on the red panel, five lines of one
//                   paragraph (the design has no Label9)
//   imgMain         the background picture with the drawn headings
//   img001, img002  imgBtnCalc's pressed (gold) and released (red) states
//   img003, img004  imgBtnReset's released (red) and pressed (gold) states,
//                   hidden pictures the two buttons copy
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

// A picture the user never meets as such: the background, a hidden state.
constexpr TComponent Image(TComponentId id, std::string_view name, TRect bounds, TPicture picture,
                           bool visible = true) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Image,
            .Bounds = bounds,
            .Visible = visible,
            .Picture = picture};
}

// A picture that works as a push button named by the text drawn in it.
constexpr TComponent PictureButton(TComponentId id, std::string_view name, TRect bounds,
                                   TPicture picture, std::string_view drawnText, int tabOrder) {
    TComponent button = Image(id, name, bounds, picture);
    button.Role = TRole::PushButton;
    button.AccessibleName = drawnText;
    button.TabOrder = tabOrder;
    return button;
}

constexpr TComponent Label(TComponentId id, std::string_view name, TRect bounds,
                           std::string_view caption, TFontSpec font) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Label,
            .Bounds = bounds,
            .Caption = caption,
            .Font = font,
            .Sizing = TSizing::Auto,
            .Role = TRole::StaticText};
}

// A label that opens a web page: the hand pointer.
constexpr TComponent Link(TComponentId id, std::string_view name, TRect bounds,
                          std::string_view caption, TFontSpec font, int tabOrder) {
    TComponent link = Label(id, name, bounds, caption, font);
    link.Cursor = TCursor::HandPoint;
    link.Role = TRole::Link;
    link.TabOrder = tabOrder;
    return link;
}

constexpr TComponent TabStop(TComponent label, int tabOrder) {
    label.TabOrder = tabOrder;
    return label;
}

// A result: empty until a calculation fills it, which announces it; read
// under the heading drawn above it in the background picture, and announced
// with it where its text alone does not say what it is.
enum class THeadingSpoken { No, Yes };
constexpr TComponent Result(TComponent label, std::string_view heading,
                            THeadingSpoken spoken = THeadingSpoken::No) {
    label.Announced = true;
    label.AnnouncedWithHeading = spoken == THeadingSpoken::Yes;
    label.AccessibleDescription = heading;
    return label;
}

// A line of the notice after its first: the five lines are one paragraph.
constexpr TComponent NextLine(TComponent label) {
    label.ContinuesParagraph = true;
    return label;
}

constexpr TComponent FixedCentred(TComponent label) {
    label.Sizing = TSizing::FixedCentred;
    return label;
}

// A list or entry is named by the caption beside it.
constexpr TComponent List(TComponentId id, std::string_view name, TRect bounds, int dropDownCount,
                          int tabOrder, std::string_view accessibleName) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::ComboBox,
            .Bounds = bounds,
            .Font = kSong16,
            .DropDownCount = dropDownCount,
            .ItemHeight = 16,
            .TabOrder = tabOrder,
            .Role = TRole::ComboBox,
            .AccessibleName = accessibleName};
}

constexpr TComponent Entry(TComponentId id, std::string_view name, TRect bounds, int tabOrder,
                           std::string_view accessibleName, std::string_view unit) {
    return {.Id = id,
            .Name = name,
            .Kind = TKind::Edit,
            .Bounds = bounds,
            .Font = kSong16,
            .TabOrder = tabOrder,
            .Role = TRole::EditableText,
            .AccessibleName = accessibleName,
            .AccessibleDescription = unit};
}

constexpr auto kTable = std::to_array<TComponent>({
    // The background picture is 713 × 504; the component reaches 4 pixels
    // past the client area.
    Image(imgMain, "imgMain", {4, 4, 721, 509}, TPicture::Background),
    PictureButton(imgBtnCalc, "imgBtnCalc", {90, 382, 82, 43}, TPicture::CalcRed, "计算", 8),
    List(cmbYear, "cmbYear", {90, 96, 57, 24}, 20, 0, "生日 年"),
    List(cmbMonth, "cmbMonth", {152, 96, 57, 24}, 12, 1, "生日 月"),
    List(cmbDay, "cmbDay", {211, 96, 57, 24}, 20, 2, "生日 日"),
    Entry(txtHeight, "txtHeight", {90, 144, 121, 24}, 3, "身高", "厘米"),
    Entry(txtWeight, "txtWeight", {90, 190, 121, 24}, 4, "体重", "公斤"),
    List(cmbMind, "cmbMind", {90, 282, 113, 24}, 8, 5, "心态"),
    // cmbSmoke comes before cmbSex in the tab order, although cmbSex stands above it.
    List(cmbSmoke, "cmbSmoke", {90, 328, 113, 24}, 8, 6, "抽烟"),
    List(cmbSex, "cmbSex", {90, 236, 113, 24}, 8, 7, "性别"),
    Label(Label1, "Label1", {40, 100, 48, 16}, "生日：", kSong16),
    Label(Label2, "Label2", {40, 146, 48, 16}, "身高：", kSong16),
    Label(Label3, "Label3", {40, 192, 48, 16}, "体重：", kSong16),
    Label(Label4, "Label4", {40, 238, 48, 16}, "性别：", kSong16),
    Label(Label5, "Label5", {40, 284, 40, 16}, "心态:", kSong16),
    Label(Label6, "Label6", {40, 330, 48, 16}, "抽烟：", kSong16),
    Label(Label7, "Label7", {217, 147, 64, 16}, "cm(厘米)", kSong16),
    Label(Label8, "Label8", {217, 193, 72, 16}, "kg(公斤）", kSong16),
    // Its explanation shows when it has the focus, so the keyboard reaches it.
    TabStop(
        Result(FixedCentred(Label(lblDieDate, "lblDieDate", {432, 117, 210, 16}, "", kSong16Bold)),
               "您的死亡时间是"),
        12),
    // «759月,或者23124天» says what it counts only under its heading.
    Result(FixedCentred(Label(lblTimeLeft, "lblTimeLeft", {432, 239, 210, 16}, "", kSong16Bold)),
           "您的生命仅剩", THeadingSpoken::Yes),
    PictureButton(imgBtnReset, "imgBtnReset", {185, 382, 82, 43}, TPicture::ResetRed, "重置", 9),
    Result(Link(lblBmiMsg, "lblBmiMsg", {40, 453, 253, 15}, "", kSong15Blue, 10), "BMI"),
    Label(Label10, "Label10", {400, 360, 299, 13}, "这是一个可以预测死亡时间的神奇计算器，计算方法",
          kSong13White),
    NextLine(Label(Label11, "Label11", {375, 385, 325, 13},
                   "来自于美国卡内基梅隆大学的研究人员和学者。只要回答", kSong13White)),
    NextLine(Label(Label12, "Label12", {375, 410, 325, 13},
                   "一些简单的问题，比如生日、性别、身高、体重等信息，", kSong13White)),
    NextLine(Label(Label13, "Label13", {375, 435, 325, 13},
                   "计算器就会预测出你死亡的时间。声明：结果仅供测试参", kSong13White)),
    NextLine(Label(Label14, "Label14", {375, 460, 91, 13}, "考，切勿全信！", kSong13White)),
    Link(lblAd2, "lblAd2", {410, 301, 256, 16}, "长寿经典秘诀(简单却未必能做到)", kSans16BoldLime,
         14),
    Link(lblAd1, "lblAd1", {410, 157, 137, 16}, "这11类人注定短命", kSans16BoldLime, 13),
    Link(lblHomePage, "lblHomePage", {96, 480, 128, 15}, kHomePageHost, kSong15Blue, 11),
    // The button states, never painted: the buttons copy them.
    Image(img001, "img001", {270, 237, 82, 43}, TPicture::CalcGold, false),
    Image(img002, "img002", {270, 286, 82, 43}, TPicture::CalcRed, false),
    Image(img003, "img003", {270, 334, 82, 43}, TPicture::ResetRed, false),
    Image(img004, "img004", {270, 383, 82, 43}, TPicture::ResetGold, false),
});
static_assert(kTable.size() == kComponentCount, "one row for each component");

static_assert(RowsInIdOrder(kTable), "row i describes the component of TComponentId i");

} // namespace

const TFormSpec kForm{
    .Name = "Form1",
    .ClassName = "TForm1",
    .Caption = "Talvane - 你恐惧你的“死期”吗？",
    .ClientWidth = 721,
    .ClientHeight = 509,
    .Color = kWhite,
    // Where the panels meet in the window: the picture stands at imgMain's place.
    .FoldAt = 361,
};

const std::array<TComponent, kComponentCount> kComponents = kTable;
static_assert(361 == kTable[0].Bounds.Left + kPanelSeam, "the fold is the seam of the background");

std::vector<TComponentId> TabOrder() {
    std::vector<const TComponent*> stops;
    for (const TComponent& c : kComponents)
        if (c.TabOrder >= 0) stops.push_back(&c);
    std::sort(stops.begin(), stops.end(),
              [](const TComponent* a, const TComponent* b) { return a->TabOrder < b->TabOrder; });
    std::vector<TComponentId> order;
    for (const TComponent* c : stops)
        order.push_back(c->Id);
    return order;
}

TPoint CentredIn(const TRect& screen, int width, int height) {
    return {screen.Left + std::max(0, (screen.Width - width) / 2),
            screen.Top + std::max(0, (screen.Height - height) / 2)};
}

} // namespace talvane
