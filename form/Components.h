// The window as data: the window itself, its components in declaration
// order and the orders in which they are painted, created and tabbed to.
// With its neighbours, one job each (Faces.h, Pictures.h, Readers.h,
// Links.h, Boxes.h, Loading.h), the table every front end builds its window
// from and reads each fact in: no place, text, font, colour, accessible
// name or picture is written a second time in a front end.
#pragma once

#include "form/Faces.h"
#include "form/Pictures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    img001, img002, img003, img004, // the last: the count follows it
};
// clang-format on
inline constexpr std::size_t kComponentCount = static_cast<std::size_t>(TComponentId::img004) + 1;

enum class TKind { Image, Label, ComboBox, Edit };

struct TRect {
    int Left, Top, Width, Height;

    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TCursor { Arrow, HandPoint };

// A label either follows its text (growing right from its left edge) or
// keeps its size and centres its text, cut at both edges when longer.
enum class TSizing { None, Auto, FixedCentred };

// What a component is to assistive technology. A list is a combo box whose
// value is its selected item, an entry editable text, a label static text
// named by its caption, a picture a graphic; the picture buttons are push
// buttons (pressed like a left click, by Space or Enter when focused) and
// the hand-cursor labels links (opened by Enter).
enum class TRole { None, StaticText, ComboBox, EditableText, PushButton, Link };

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
    // Where Tab reaches it: the lists and entries in their designed order,
    // then the picture buttons and the labels that act (the links, the date
    // of death with its explanation); -1 for none. A label is a stop only
    // while it shows text.
    int TabOrder = -1;
    TPicture Picture = TPicture::None;
    TRole Role = TRole::None;
    // For assistive technology: the name where the caption does not give it
    // (the caption beside a list or entry, the text drawn in a picture
    // button) and what the eye reads around it (a unit, a heading drawn in
    // the background picture).
    std::string_view AccessibleName{};
    std::string_view AccessibleDescription{};
    // A result: what a calculation writes into it is announced, with its
    // heading (the description) where the text alone does not say what it is.
    bool Announced = false;
    bool AnnouncedWithHeading = false;
    // A line of a paragraph drawn as several labels, after its first: read
    // with the paragraph's first line, not on its own.
    bool ContinuesParagraph = false;
};

struct TFormSpec {
    std::string_view Name, ClassName;
    std::string_view Caption;
    int ClientWidth, ClientHeight;
    TColor Color; // the margins round the background picture
    // A single fixed border with the window icon, the system menu, a
    // minimize and a close button: never resized, never maximized. It opens
    // centred on the screen, frame included (CentredIn).
    bool Sizeable = false;
    bool MinimizeButton = true;
    bool MaximizeButton = false;
    // Where the background's two panels meet, the inputs' half on the left
    // and the results' half on the right: a screen narrower than the window
    // shows the right half under the left one. No visible component
    // straddles it.
    int FoldAt = 0;
};

extern const TFormSpec kForm;

// Indexed by TComponentId.
extern const std::array<TComponent, kComponentCount> kComponents;

// Pictures and labels, drawn on the window in this order (the hidden
// pictures last); the lists and entries are child windows created in
// kControlOrder, above everything painted.
// clang-format off
inline constexpr auto kPaintOrder = std::to_array<TComponentId>({
    TComponentId::imgMain, TComponentId::imgBtnCalc,
    TComponentId::Label1, TComponentId::Label2, TComponentId::Label3, TComponentId::Label4,
    TComponentId::Label5, TComponentId::Label6, TComponentId::Label7, TComponentId::Label8,
    TComponentId::lblDieDate, TComponentId::lblTimeLeft, TComponentId::imgBtnReset,
    TComponentId::lblBmiMsg, TComponentId::Label10, TComponentId::Label11, TComponentId::Label12,
    TComponentId::Label13, TComponentId::Label14, TComponentId::lblAd2, TComponentId::lblAd1,
    TComponentId::lblHomePage,
    TComponentId::img001, TComponentId::img002, TComponentId::img003, TComponentId::img004,
});
inline constexpr auto kControlOrder = std::to_array<TComponentId>({
    TComponentId::cmbYear, TComponentId::cmbMonth, TComponentId::cmbDay, TComponentId::txtHeight,
    TComponentId::txtWeight, TComponentId::cmbMind, TComponentId::cmbSmoke, TComponentId::cmbSex,
});
// clang-format on

// Whether row i of a window's table describes the component of id i.
template <class Rows> constexpr bool RowsInIdOrder(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].Id) != i) return false;
    return true;
}

inline const TComponent& Component(TComponentId id) {
    return kComponents[static_cast<std::size_t>(id)];
}

// Every component Tab reaches, in tab order (by their TabOrder).
std::vector<TComponentId> TabOrder();

// Whether a component with this caption is a target: a label only while it
// shows text (an empty one takes no focus and is read as nothing).
constexpr bool OfferedWith(const TComponent& component, std::string_view caption) {
    return component.Kind != TKind::Label || !caption.empty();
}

// The button Enter presses in an entry or a closed list, as a dialog's
// default button.
inline constexpr TComponentId kDefaultButton = TComponentId::imgBtnCalc;

// The top-left corner of a window whose frame is width × height, centred in
// the screen area; never left of or above the area.
struct TPoint {
    int X, Y;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
TPoint CentredIn(const TRect& screen, int width, int height);

} // namespace talvane
