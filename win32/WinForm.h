// The window on plain Win32: a view over the toolkit-free TForm1. It paints
// the pictures and labels itself (the canvas), makes the lists and entries
// child windows, forwards the user's mouse, keys and list picks to the form
// and shows what the form tells it; the desktop's services come from the
// TDesktop it is given. A painted component has the keyboard focus while
// the window itself has it. It owns the card window (WinCardWindow.h) and
// shows the results' context menu. What the window does is the form's; the
// message loop and start-up are main's.
#pragma once

#include "form/Desktop.h"
#include "form/UFrmMain.h"
#include "form/View.h"
#include "win32/WinAccessible.h"
#include "win32/WinAnnouncer.h"
#include "win32/WinCanvas.h"
#include "win32/WinCardWindow.h"
#include "win32/WinDesktop.h"
#include "win32/WinEntry.h"
#include "win32/WinFonts.h"
#include "win32/WinHints.h"
#include "win32/WinListPicks.h"
#include "win32/WinPictures.h"
#include "win32/WinScale.h"
#include "win32/WinWindow.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <windows.h>

namespace talvane::win32 {

// Child window identifiers: this plus the component's number, clear of
// IDOK and IDCANCEL, which the dialog keys send.
inline constexpr int kFirstControlId = 100;

// The messages the window posts to itself, all of them.
enum TFormMessage : UINT {
    kEndOfListAction = WM_APP + 1, // posted after a list's pick: the end of that action
    kAccessiblePress,              // an assistive technology's press: wParam, the component
};

class TWinForm final : public TWindow, public TView, public TCardWindowHost {
public:
    // Creates the window hidden, with its lists and entries, then runs the
    // form's FormCreate. The pictures and the desktop must outlive the
    // window, and the owner (the application's window, if any) too.
    // Throws std::runtime_error, naming what the system refused.
    TWinForm(HINSTANCE instance, TPictures& pictures, TDesktop& desktop, HWND owner = nullptr);
    TWinForm(const TWinForm&) = delete;
    TWinForm& operator=(const TWinForm&) = delete;
    ~TWinForm() override;

    // Centres the window on the screen, runs FormShow, then shows it.
    void Show(int command);

    TScale Scale() const { return scale_; }
    HWND Control(TComponentId id) const { return controls_[static_cast<std::size_t>(id)]; }
    TForm1& Form() { return form_; }
    TEntry& Entry(TComponentId entry) { return entries_[static_cast<std::size_t>(entry)]; }
    const TCanvas& Canvas() const { return *canvas_; }
    // The hint the label shows, empty for none.
    std::wstring HintOf(TComponentId label) const;
    // The label whose hint shows for the keyboard or a tap, if any.
    std::optional<TComponentId> HintShown() const {
        return hints_ ? hints_->Shown() : std::nullopt;
    }
    // An assistive technology's press, run from the message loop.
    void PressLater(TComponentId component);
    // The component with the keyboard focus, painted or a child window.
    std::optional<TComponentId> FocusedComponent() const;
    // A key for the window or the card window, seen before the dialog keys:
    // true when the form took it, and the message is then done with.
    bool TranslateKey(const MSG& message);
    // The dialog keys of the window or the card window, whichever the
    // message is for: true when they took it.
    bool DialogMessage(MSG& message);
    // The card window while it is open, else null.
    TCardWindow* CardWindow() const;
    // What a handler let through, in the application's error box.
    void ReportError(const std::exception& error);

    void SetCaption(TComponentId label, const std::string& caption) override;
    void SetHint(TComponentId label, const std::string& hint) override;
    void SetItems(TComponentId list, const std::vector<std::string>& items, int selected) override;
    std::string EntryText(TComponentId entry) const override;
    void ClearEntry(TComponentId entry) override;
    void SelectAll(TComponentId entry) override;
    void Focus(TComponentId component) override;
    void SetOffered(TComponentId label, bool offered) override;
    void ShowHint(TComponentId label, bool shown) override;
    void ShowPicture(TComponentId button, TPicture picture) override;
    void Announce(const std::string& text) override;
    void WithdrawAnnouncement() override;
    // A window of a fixed size shows every result: nothing to bring into view.
    void Reveal(const std::vector<TComponentId>&) override {}
    // The last announcement, the window's live region's name.
    const std::wstring& Announced() const { return announcer_.Text(); }
    void ShowCard(const TCard* card) override;

    // The desktop's calls for the card window, which this window owns.
    void OpenCardWindow(const TCard& card) override;
    void CloseCardWindow() override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void OnDpiChanged(int dpi, const RECT& suggested);
    void OnPaint();
    void OnButtonDown(TMouseButton button, LPARAM where, bool doubleClick);
    void OnButtonUp(TMouseButton button, LPARAM where, WPARAM keys);
    void OnCaptureChanged(HWND taker);
    bool OnSetCursor(HWND over, WORD hit) const;
    void OnCommand(int id, WORD code);
    void OnActivate(bool active);
    void OnSetFocus();
    bool OnSysCommand(WPARAM command);
    void OnDestroy();
    void OnContextMenu(HWND over, LPARAM where);
    TSelected SelectionIn(TComponentId focused);

    void CreateControls();
    void FitFrame(std::optional<POINT> at);
    void CentreOnScreen();
    void SetCursorFor(POINT point) const;
    void ListNotification(TComponentId list, WORD code);
    void ApplyFocus();
    void ShowPaintedFocus(std::optional<TComponentId> component);

    TDesktop& desktop_;
    TFonts fonts_;
    TForm1 form_;
    HINSTANCE instance_;
    TScale scale_;
    TWindowIcons icons_;
    POINT frame_{}; // the window's size, frame included
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<THints> hints_;
    std::array<HWND, kComponentCount> controls_{};
    std::array<TEntry, kComponentCount> entries_; // the entries' own messages
    std::unique_ptr<TAccessibility> accessibility_;
    TAnnouncer announcer_;
    std::optional<TComponentId> focus_;      // to focus now, or when the window is next active
    std::optional<TComponentId> mouseOwner_; // the component pressed, until every button is up
    TListPicks picks_;
    std::unique_ptr<TCardWindow> cardWindow_; // once opened; windowless once closed
    bool filling_ = false;                    // the view itself changes a list: no pick
    bool destroying_ = false;                 // closed by the destructor, not the user
};

} // namespace talvane::win32
