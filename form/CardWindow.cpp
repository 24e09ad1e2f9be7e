#include "form/CardWindow.h"

#include "form/Boxes.h"
#include "form/CardTexts.h"

#include <algorithm>

namespace talvane {
namespace {

using enum TCardComponentId;

constexpr int kMargin = 12;
constexpr int kButtonWidth = 100, kButtonHeight = 28, kButtonGap = 12;
// The card at half its size: its own pixels at 192 pixels per inch.
constexpr TRect kPicture{kMargin, kMargin, kCardSize.Width / 2, kCardSize.Height / 2};
constexpr int kClientWidth = kPicture.Width + 2 * kMargin;
constexpr int kButtonsTop = kPicture.Top + kPicture.Height + kMargin;
constexpr int kClientHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kButtonsWidth = 3 * kButtonWidth + 2 * kButtonGap;

// The three buttons centred in a row under the picture.
constexpr TRect ButtonAt(int index, int clientWidth, int top) {
    return {(clientWidth - kButtonsWidth) / 2 + index * (kButtonWidth + kButtonGap), top,
            kButtonWidth, kButtonHeight};
}

constexpr TCardComponent Button(TCardComponentId id, std::string_view name, int index,
                                TCommand command) {
    return {.Id = id,
            .Name = name,
            .Kind = TCardKind::Button,
            .Bounds = ButtonAt(index, kClientWidth, kButtonsTop),
            .Command = command,
            .Font = kBoxFont,
            .TabOrder = index + 1};
}

constexpr std::array<TCardComponent, kCardComponentCount> kTable = {{
    {.Id = imgCard,
     .Name = "imgCard",
     .Kind = TCardKind::Picture,
     .Bounds = kPicture,
     .TabOrder = 0},
    Button(btnCopy, "btnCopy", 0, TCommand::Copy),
    Button(btnSave, "btnSave", 1, TCommand::Save),
    Button(btnPrint, "btnPrint", 2, TCommand::Print),
}};

static_assert(RowsInIdOrder(kTable), "row i describes the component of TCardComponentId i");

} // namespace

const TFormSpec kCardWindow{
    .Name = "FormLife",
    .ClassName = "TFormLife",
    .Caption = "Talvane - 我的一生",
    .ClientWidth = kClientWidth,
    .ClientHeight = kClientHeight,
    .Color = kWhite,
    .MinimizeButton = false,
};

const std::array<TCardComponent, kCardComponentCount> kCardComponents = kTable;

std::string_view CaptionOf(const TCardComponent& component) {
    return component.Command ? DesktopAction(*component.Command).Caption : std::string_view();
}

std::string_view AccessibleNameOf(const TCardComponent& component) {
    return component.Command ? DesktopAction(*component.Command).AccessibleName
                             : std::string_view();
}

TCardWindowLayout FitCardWindow(TSize room) {
    const int chrome = kClientHeight - kPicture.Height; // margins and the buttons' row
    const int height = std::clamp(room.Height - chrome, kPicture.Height / 3, kPicture.Height);
    const int width = height * kCardSize.Width / kCardSize.Height;
    TCardWindowLayout layout;
    layout.ClientWidth = std::max(width, kButtonsWidth) + 2 * kMargin;
    layout.ClientHeight = height + chrome;
    layout.Bounds[static_cast<std::size_t>(imgCard)] = {(layout.ClientWidth - width) / 2, kMargin,
                                                        width, height};
    const int top = kMargin + height + kMargin;
    int index = 0; // the buttons' row, left to right in table order
    for (const TCardComponent& c : kCardComponents)
        if (c.Kind == TCardKind::Button)
            layout.Bounds[static_cast<std::size_t>(c.Id)] =
                ButtonAt(index++, layout.ClientWidth, top);
    return layout;
}

} // namespace talvane
