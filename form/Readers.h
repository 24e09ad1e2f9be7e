// What assistive technology hears of the window: the order a reader
// walks it in, which components it is shown, their texts and descriptions,
// and the names of their default actions.
#pragma once

#include "form/Components.h"

#include <string>
#include <string_view>

namespace talvane {

// What assistive technology reads, in the order a reader walks the window:
// the left panel top to bottom, each caption before its control and unit,
// then the right panel with each result after its heading. Every component
// with a role, once; the background and the hidden pictures are not read.
// clang-format off
inline constexpr auto kReadingOrder = std::to_array<TComponentId>({
    TComponentId::Label1, TComponentId::cmbYear, TComponentId::cmbMonth, TComponentId::cmbDay,
    TComponentId::Label2, TComponentId::txtHeight, TComponentId::Label7,
    TComponentId::Label3, TComponentId::txtWeight, TComponentId::Label8,
    TComponentId::Label4, TComponentId::cmbSex, TComponentId::Label5, TComponentId::cmbMind,
    TComponentId::Label6, TComponentId::cmbSmoke,
    TComponentId::imgBtnCalc, TComponentId::imgBtnReset, TComponentId::lblBmiMsg,
    TComponentId::lblHomePage,
    TComponentId::lblDieDate, TComponentId::lblAd1, TComponentId::lblTimeLeft, TComponentId::lblAd2,
    TComponentId::Label10, TComponentId::Label11, TComponentId::Label12, TComponentId::Label13,
    TComponentId::Label14,
});
// clang-format on

// Whether a reader is shown a component: not a target that is not offered
// (an empty label that acts), and not the lines of a paragraph after its
// first, which are read with the first.
constexpr bool ShownToReaders(const TComponent& component, bool offered) {
    return !component.ContinuesParagraph && (component.TabOrder < 0 || offered);
}

// A label's text as a reader hears it: a paragraph's first line gives the
// whole paragraph, its other lines (ContinuesParagraph) nothing; any other
// label its caption.
std::string ReadText(TComponentId label, std::string_view caption);

// What a screen reader reads as a component's description: the table's,
// then the hint it shows, if any.
std::string DescriptionWithHint(const TComponent& component, std::string_view hint);

// The names of the default actions where the program names them itself
// (MSAA): a push button's press, a link's jump, as a Chinese Windows says them.
inline constexpr std::string_view kPressActionName = "按";
inline constexpr std::string_view kJumpActionName = "跳转";

} // namespace talvane
