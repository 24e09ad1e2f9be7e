// The window as data: the window itself, its components in declaration
// order, the order in which they are painted, created, tabbed to and read,
// the pictures they show, the boxes and the hints. Every front end builds its window from
// these tables and reads each fact here: no place, text, font, colour,
// accessible name or picture is written a second time in a front end.
#pragma once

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

// The two faces of the design: "宋体" (a Song face) and "MS Sans Serif".
enum class TFace { Song, SansSerif };

// The face's name as the design gives it, which a Chinese Windows maps to
// its own face.
std::string_view DesignFaceName(TFace face);

// Names to ask for, in order of preference: the design's own, then faces of
// the Simplified Chinese character set that may stand in for it where the
// platform lacks it.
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

// Every font of the window asks for the Simplified Chinese character set.
struct TFontSpec {
    TFace Face = TFace::Song;
    int Height = 0; // Font.Height: -n is a character (em) height of n pixels
    TColor Color = kWindowText;
    bool Bold = false;

    int PixelHeight() const { return -Height; }
    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

enum class TCursor { Arrow, HandPoint };

// A label either follows its text (growing right from its left edge) or
// keeps its size and centres its text, cut at both edges when longer.
enum class TSizing { None, Auto, FixedCentred };

// The five drawings that the seven picture components show: the background
// and the four button states (imgBtnCalc and imgBtnReset start with the
// released ones).
enum class TPicture { None, Background, CalcGold, CalcRed, ResetRed, ResetGold };
inline constexpr std::size_t kPictureCount = 5;

// The picture's file: "background.jpg", or its drawing at twice the size,
// "background@2x.jpg", for screens of more than 96 pixels per inch.
std::string PictureFile(TPicture picture, int scale = 1);

// The drawing's size at 96 pixels per inch (its file's at 1×): the
// background 713 × 504, each button state 82 × 43.
struct TSize {
    int Width, Height;
    friend bool operator==(const TSize&, const TSize&) = default;
};
TSize PictureSize(TPicture picture);

// A button state's picture: the button it belongs to, whose name is the
// text drawn in it, and whether it is the pressed (gold) look or the
// released (red) one. None for the background.
struct TButtonState {
    TComponentId Button;
    bool Pressed;
};
std::optional<TButtonState> ButtonStateOf(TPicture picture);

// The program's icon: drawn at 72 × 72, and kept as PNG files at these
// sizes (its own, twice it for dense screens, and what app launchers and a
// web app's manifest ask for), "talvane-72.png" and so on.
inline constexpr int kIconSize = 72;
inline constexpr std::array kIconSizes = {72, 144, 192, 256, 512};
std::string IconFile(int size);
// The Windows icon file's sizes: what the title bar, the taskbar and the
// Explorer ask for from 100 to 250 %, and the design's own. Up to
// kSimpleIconUpTo pixels the icon is a drawing of its own, made for the
// size: a skull whose eyes and bones stay legible on the red.
inline constexpr std::array kWindowsIconSizes = {16, 20, 24, 32, 40, 48, 64, kIconSize, 256};
inline constexpr int kSimpleIconUpTo = 32;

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

// Held by the Windows program while it runs, in every session: how its
// installer tells that it runs. The window's class cannot tell, being the
// default of a whole family of programs.
inline constexpr std::string_view kRunningMutex =
    "Global\\Talvane.Running.4621bf7b-3ef0-4798-9dda-d0594ead1791";

// The modal boxes: the warning box of a rejected entry carries this title;
// the error box the application's title (ApplicationTexts.h). Both, and the
// hints of the labels, in 宋体 at 12 pixels (9 points), the interface font
// of a Simplified Chinese desktop.
inline constexpr std::string_view kWarningBoxTitle = "Talvane";
// The button of both boxes where the program draws them itself (in a
// browser); a desktop's boxes say it in the desktop's language.
inline constexpr std::string_view kBoxButtonText = "确定";
// The names of the default actions where the program names them itself
// (MSAA): a push button's press, a link's jump, as a Chinese Windows says them.
inline constexpr std::string_view kPressActionName = "按";
inline constexpr std::string_view kJumpActionName = "跳转";
inline constexpr TFontSpec kBoxFont{TFace::Song, -12};
// What a page says where the program itself comes over the network: while
// it loads (the buttons not offered yet), and when it cannot arrive.
inline constexpr std::string_view kLoadingText = "正在载入…";
inline constexpr std::string_view kLoadFailedText = "程序未能载入。请检查网络后重新打开本页。";
// And where the browser runs no script at all.
inline constexpr std::string_view kNoScriptText = "本页需要 JavaScript，请启用后重新打开。";
inline constexpr TFontSpec kHintFont = kBoxFont;
// Pixels between a label and the hint shown below it.
inline constexpr int kHintGap = 2;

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

// Whether a reader is shown a component: not a target that is not offered
// (an empty label that acts), and not the lines of a paragraph after its
// first, which are read with the first.
constexpr bool ShownToReaders(const TComponent& component, bool offered) {
    return !component.ContinuesParagraph && (component.TabOrder < 0 || offered);
}

// The button Enter presses in an entry or a closed list, as a dialog's
// default button.
inline constexpr TComponentId kDefaultButton = TComponentId::imgBtnCalc;

// A label's text as a reader hears it: a paragraph's first line gives the
// whole paragraph, its other lines (ContinuesParagraph) nothing; any other
// label its caption.
std::string ReadText(TComponentId label, std::string_view caption);

// The web address a link opens (TRole::Link); empty for any other component.
std::string LinkAddress(TComponentId link);

// What a screen reader reads as a component's description: the table's,
// then the hint it shows, if any.
std::string DescriptionWithHint(const TComponent& component, std::string_view hint);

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

// The top-left corner of a window whose frame is width × height, centred in
// the screen area; never left of or above the area.
struct TPoint {
    int X, Y;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
TPoint CentredIn(const TRect& screen, int width, int height);

} // namespace talvane
