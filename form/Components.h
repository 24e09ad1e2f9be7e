// The window's layout as data: the window itself and its 34 components, one
// row each in declaration order, with the order in which they are painted
// and created. Every front end builds its controls from these tables, so
// no position, text or font is written a second time in a front end.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace talvane {

// The components, in declaration order; the names are those of the design.
// clang-format off
enum class TComponentId {
    imgMain, imgBtnCalc,
    cmbYear, cmbMonth, cmbDay, txtHeight, txtWeight, cmbMind, cmbSmoke, cmbSex,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
    lblDieDate, lblTimeLeft, imgBtnReset, lblBmiMsg,
    Label10, Label11, Label12, Label13, Label14,
    lblAd2, lblAd1, lblHomePage,
    img001, img002, img003, img004,
};
// clang-format on
inline constexpr std::size_t kComponentCount = 34;

enum class TKind { Image, Label, ComboBox, Edit };

struct TRect {
    int Left, Top, Width, Height;
};

// The two faces of the design: "宋体" (a Song face) and "MS Sans Serif".
enum class TFace { Song, SansSerif };

// Face names in order of preference: the design's own first where the
// platform knows it, then installed faces of the Simplified Chinese
// character set that may stand in for it.
std::span<const std::string_view> FaceNames(TFace face);

struct TColor {
    std::uint32_t Rgb = 0; // 0xRRGGBB
    bool System = false;   // the system's window-text colour instead of Rgb

    friend bool operator==(const TColor&, const TColor&) = default;
};
inline constexpr TColor kWindowText{0, true};
inline constexpr TColor kWhite{0xFFFFFF};
inline constexpr TColor kBlue{0x0000FF};
inline constexpr TColor kLime{0x00FF00};

struct TFontSpec {
    TFace Face = TFace::Song;
    int Height = 0; // Font.Height: -n is a character (em) height of n pixels
    TColor Color = kWindowText;
    bool Bold = false;

    int PixelHeight() const { return -Height; }
};

enum class TCursor { Arrow, HandPoint };

// A label either follows its text (growing right from its left edge) or
// keeps its size and centres its text, cut at both edges when longer.
enum class TSizing { None, Auto, FixedCentred };

// The seven pictures: the background and the four button states.
enum class TPicture { None, Background, CalcGold, CalcRed, ResetRed, ResetGold };

struct TComponent {
    TComponentId Id;
    std::string_view Name;
    TKind Kind;
    TRect Bounds; // an auto-sized label's size is that of its listed text
    std::string_view Caption{};
    TFontSpec Font{};
    bool Visible = true;
    TCursor Cursor = TCursor::Arrow;
    TSizing Sizing = TSizing::None;
    int DropDownCount = 0; // lists only: items shown before the list scrolls
    int ItemHeight = 0;    // lists only, pixels
    int TabOrder = -1;     // lists and entries only
    TPicture Picture = TPicture::None;
};

struct TFormSpec {
    std::string_view Caption{};
    int ClientWidth, ClientHeight;
    TColor Color; // the margins round the background picture
};

extern const TFormSpec kForm;

// Indexed by TComponentId.
extern const std::array<TComponent, kComponentCount> kComponents;

// Pictures and labels, drawn on the window in this order (the hidden
// pictures last); the lists and entries are child windows created in
// kControlOrder, above everything painted.
extern const std::array<TComponentId, 26> kPaintOrder;
extern const std::array<TComponentId, 8> kControlOrder;

inline const TComponent& Component(TComponentId id) {
    return kComponents[static_cast<std::size_t>(id)];
}

// The lists and entries in tab order.
std::array<TComponentId, 8> TabOrder();

} // namespace talvane
