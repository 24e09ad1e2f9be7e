#include "win32/WinForm.h"

#include "form/Boxes.h"
#include "win32/ScopedValue.h"
#include "win32/WinControls.h"
#include "win32/WinLibraries.h"
#include "win32/WinText.h"

#include <algorithm>

namespace talvane::win32 {
namespace {

// The frame the form asks for (FrameStyleOf), a pop-up, as the
// application's window owns it: under X an owned pop-up is a dialog to the
// window manager, which then hands the focus back to it when a box over it
// closes, not to another program's window.
DWORD FrameStyle() {
    return FrameStyleOf(kForm) | WS_POPUP;
}

// The class's name is the table's; the window sets its icons for its density.
const TWindowClass& FormClass() {
    static const std::wstring name = Widen(kForm.ClassName);
    static const TWindowClass formClass{name.c_str(), "the window", CS_DBLCLKS, IDC_ARROW};
    return formClass;
}

} // namespace

TWinForm::TWinForm(HINSTANCE instance, TPictures& pictures, TDesktop& desktop, HWND owner)
    : desktop_(desktop), form_(*this, desktop), instance_(instance) {
    // Sized once it knows the density of the screen it is on.
    Create(instance, FormClass(), Widen(kForm.Caption).c_str(), FrameStyle(),
           {CW_USEDEFAULT, CW_USEDEFAULT}, owner);
    scale_ = {DpiOf(Window())};
    accessibility_ = std::make_unique<TAccessibility>(*this);
    canvas_ = std::make_unique<TCanvas>(pictures, fonts_, scale_);
    FitFrame(std::nullopt);
    icons_.Set(Window(), instance_, scale_);
    CreateControls();
    form_.Created();
}

TWinForm::~TWinForm() {
    destroying_ = true;
    Destroy();
}

// The client area the table gives, at the density; where the system
// suggests a place (a move to another screen), there.
void TWinForm::FitFrame(std::optional<POINT> at) {
    FitClientArea(Window(), FrameStyle(), {scale_(kForm.ClientWidth), scale_(kForm.ClientHeight)},
                  scale_.Dpi, at, frame_);
}

// Moved to a screen of another density: everything anew at its scale.
void TWinForm::OnDpiChanged(int dpi, const RECT& suggested) {
    scale_ = {dpi};
    canvas_->SetScale(scale_);
    for (const TComponentId id : kControlOrder)
        PlaceControl(Control(id), talvane::Component(id),
                     fonts_.Of(talvane::Component(id).Font, scale_), scale_);
    if (hints_) {
        hints_->SetFont(fonts_.Of(kHintFont, scale_));
        for (const TComponent& component : kComponents)
            if (component.Kind == TKind::Label)
                hints_->Move(component.Id, canvas_->RectOf(component.Id));
    }
    icons_.Set(Window(), instance_, scale_);
    FitFrame(POINT{suggested.left, suggested.top});
    InvalidateRect(Window(), nullptr, FALSE);
}

void TWinForm::CreateControls() {
    for (const TComponentId id : kControlOrder) {
        const TComponent& component = talvane::Component(id);
        const int controlId = kFirstControlId + static_cast<int>(id);
        HFONT font = fonts_.Of(component.Font, scale_);
        HWND& control = controls_[static_cast<std::size_t>(id)];
        if (component.Kind == TKind::ComboBox) {
            control = CreateList(Window(), component, font, controlId, scale_);
        } else {
            control = CreateEntry(Window(), component, font, controlId, scale_);
            Entry(id).Attach(control);
        }
        accessibility_->AnswerFor(control);
    }
    // The dialog keys walk the children from the top of the z-order down.
    HWND previous = HWND_TOP;
    for (const TComponentId id : TabOrder()) {
        if (!Control(id)) continue; // a painted stop: the form walks to it
        SetWindowPos(Control(id), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = Control(id);
    }
}

void TWinForm::Show(int command) {
    CentreOnScreen();
    form_.Showing();
    ShowWindow(Window(), command);
    UpdateWindow(Window());
}

// The whole window, frame included, in the middle of the screen.
void TWinForm::CentreOnScreen() {
    RECT frame;
    GetWindowRect(Window(), &frame);
    const TPoint at =
        CentredIn({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                  frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(Window(), nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinForm::SetCaption(TComponentId label, const std::string& caption) {
    std::wstring text = Widen(caption);
    if (text == canvas_->CaptionOf(label)) return;
    const RECT dirty = canvas_->SetCaption(label, std::move(text));
    InvalidateRect(Window(), &dirty, FALSE);
    if (hints_) hints_->Move(label, canvas_->RectOf(label));
    // A result's caption is its name: a screen reader says the new one.
    if (talvane::Component(label).Announced)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Window(), OBJID_CLIENT,
                       TAccessibility::ChildIdOf(label));
}

// The tooltip control, and the common controls with it, come with the first hint.
void TWinForm::SetHint(TComponentId label, const std::string& hint) {
    if (!hints_ && hint.empty()) return;
    if (!hints_) hints_ = std::make_unique<THints>(Window(), fonts_.Of(kHintFont, scale_));
    hints_->Set(label, Widen(hint), canvas_->RectOf(label));
}

std::wstring TWinForm::HintOf(TComponentId label) const {
    return hints_ ? hints_->HintOf(label) : std::wstring();
}

// The list's notifications while the view fills it are no picks.
void TWinForm::SetItems(TComponentId list, const std::vector<std::string>& items, int selected) {
    const TScopedValue filling(filling_, true);
    FillList(Control(list), items, selected);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Control(list), OBJID_CLIENT, CHILDID_SELF);
}

std::string TWinForm::EntryText(TComponentId entry) const {
    return Narrow(entries_[static_cast<std::size_t>(entry)].Text());
}

void TWinForm::ClearEntry(TComponentId entry) {
    Entry(entry).SetText({});
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Control(entry), OBJID_CLIENT, CHILDID_SELF);
}

void TWinForm::PressLater(TComponentId component) {
    PostMessageW(Window(), kAccessiblePress, static_cast<WPARAM>(component), 0);
}

void TWinForm::SelectAll(TComponentId entry) {
    Entry(entry).SelectAll();
}

// Focus moves now in the active window; otherwise when it next becomes active.
void TWinForm::Focus(TComponentId component) {
    focus_ = component;
    if (GetActiveWindow() == Window()) ApplyFocus();
}

// A list or entry takes the focus itself; a painted component through the window.
void TWinForm::ApplyFocus() {
    if (!focus_) return;
    if (HWND control = Control(*focus_)) {
        SetFocus(control);
    } else if (GetFocus() != Window()) {
        SetFocus(Window()); // WM_SETFOCUS shows it
    } else {
        ShowPaintedFocus(focus_);
    }
}

// Whoever moved it (a key, the form, a reader), the form hears of the move.
void TWinForm::ShowPaintedFocus(std::optional<TComponentId> component) {
    if (component != canvas_->Focused()) {
        const RECT dirty = canvas_->SetFocused(component);
        InvalidateRect(Window(), &dirty, FALSE);
        if (component)
            NotifyWinEvent(EVENT_OBJECT_FOCUS, Window(), OBJID_CLIENT,
                           TAccessibility::ChildIdOf(*component));
    }
    form_.Focused(component);
}

std::optional<TComponentId> TWinForm::FocusedComponent() const {
    HWND focus = GetFocus();
    if (!focus) return std::nullopt;
    if (focus == Window()) return canvas_->Focused();
    for (const TComponentId id : kControlOrder)
        if (Control(id) == focus) return id;
    return std::nullopt;
}

// An empty label is no stop: the reader hears of it.
void TWinForm::SetOffered(TComponentId label, bool) {
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Window(), OBJID_CLIENT,
                   TAccessibility::ChildIdOf(label));
}

void TWinForm::ShowHint(TComponentId label, bool shown) {
    if (hints_) hints_->Show(label, shown, canvas_->RectOf(label));
}

void TWinForm::Announce(const std::string& text) {
    announcer_.Announce(Window(), Widen(text));
}

void TWinForm::WithdrawAnnouncement() {
    announcer_.Withdraw();
}

void TWinForm::ShowPicture(TComponentId button, TPicture picture) {
    const RECT dirty = canvas_->SetPicture(button, picture);
    InvalidateRect(Window(), &dirty, FALSE);
}

} // namespace talvane::win32
