// The card window, "查看我的一生" (form/CardWindow.h), on Win32: owned by
// the main window, of the table's class, caption and frame, fitted to the
// work area of the screen it opens on at that screen's density
// (FitCardWindow), and again on a move to a screen of another. Its picture
// is a child window of its own, a tab stop that readers meet by the card's
// text alternative; its buttons are the system's push buttons in the
// table's font, each running its action through the form
// (TForm1::Command), by a click, Space or Enter on it. Its keys go to the
// form first (TForm1::CardKeyDown, through the main window's
// TranslateKey), then to the dialog keys, which walk its stops.
#pragma once

#include "form/Card.h"
#include "form/CardWindow.h"
#include "win32/WinAccessible.h"
#include "win32/WinFonts.h"
#include "win32/WinPictures.h"
#include "win32/WinScale.h"
#include "win32/WinWindow.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

class TWinForm;

class TCardWindow final : public TWindow {
public:
    // Shown over the main window and active, the focus on its first stop.
    // The card must live until the next ShowCard or the window's end.
    // Throws std::runtime_error, naming what the system refused.
    TCardWindow(HINSTANCE instance, TWinForm& main, const TCard& card);
    ~TCardWindow() override;

    void ShowCard(const TCard& card);
    const TCard& Card() const { return *card_; }
    HWND Control(TCardComponentId id) const;
    TScale Scale() const { return scale_; }
    // Whether the window is this one or one of its children.
    bool Holds(HWND window) const;
    // The dialog keys for a message to it: true when they took it.
    bool DialogMessage(MSG& message);
    // Brought forward and active, as it was left.
    void Raise();
    // Closed, as by its close button; the object stays, without a window.
    void Close() { Destroy(); }

private:
    class TCardPicture;
    class TButtonQuestions;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, WORD code);
    void OnActivate(bool active);
    void OnPaint();
    void CreateControls();
    void Fit(std::optional<POINT> at);
    void PlaceOverOwner();
    void ShowPicture();

    TWinForm& main_;
    HINSTANCE instance_;
    const TCard* card_;
    TScale scale_;
    TFonts fonts_;
    TWindowIcons icons_;
    std::shared_ptr<TAccessibility::TWindowRef> windowRef_;
    std::unique_ptr<TCardPicture> picture_;
    std::array<HWND, kCardComponentCount> controls_{};
    std::vector<std::unique_ptr<TButtonQuestions>> questions_;
    std::array<TRect, kCardComponentCount> bounds_{}; // at 96 dpi, as fitted
    HWND focus_ = nullptr;                            // given back on activation
};

} // namespace talvane::win32
