// The card window, "查看我的一生": a second window owned by the main one,
// described as the first is (Components.h): the window, its components in
// creation order with place, caption, font, tab order and accessible
// name, and how it fits a smaller screen. It shows the card (Card.h) and
// three of the desktop's actions (Actions.h) as buttons.
#pragma once

#include "form/Actions.h"
#include "form/Components.h"

#include <array>
#include <optional>
#include <string_view>

namespace talvane {

enum class TCardComponentId { imgCard, btnCopy, btnSave, btnPrint };
inline constexpr std::size_t kCardComponentCount = 4;

enum class TCardKind { Picture, Button };

struct TCardComponent {
    TCardComponentId Id;
    std::string_view Name;
    TCardKind Kind;
    TRect Bounds;
    // A button's caption and accessible name are its action's; the
    // picture's name is the card's text alternative (TCard::TextAlternative).
    std::optional<TCommand> Command{};
    TFontSpec Font{};
    int TabOrder = -1; // all four are stops, the picture first: a reader meets the card
};

// Fixed in size, no minimize or maximize button: it goes with its owner.
extern const TFormSpec kCardWindow;

// Indexed by TCardComponentId.
extern const std::array<TCardComponent, kCardComponentCount> kCardComponents;

inline const TCardComponent& CardComponent(TCardComponentId id) {
    return kCardComponents[static_cast<std::size_t>(id)];
}

// A button's caption, and its accessible name without the ellipsis.
std::string_view CaptionOf(const TCardComponent& component);
std::string_view AccessibleNameOf(const TCardComponent& component);

// The window for a screen that leaves it room × room pixels of client area
// (at 96 pixels per inch, its frame left out): the table's where that fits;
// otherwise the picture shrinks, keeping the card's shape, down to a
// third of the table's, and the buttons move up under it.
struct TCardWindowLayout {
    int ClientWidth = 0, ClientHeight = 0;
    std::array<TRect, kCardComponentCount> Bounds{}; // by TCardComponentId
};
TCardWindowLayout FitCardWindow(TSize room);

} // namespace talvane
