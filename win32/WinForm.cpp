#include "win32/WinForm.h"

#include "form/Boxes.h"
#include "win32/ScopedValue.h"
#include "win32/WinControls.h"
#include "win32/WinLibraries.h"
#include "win32/WinText.h"

#include <algorithm>

namespace talvane::win32 {
namespace {

// The frame the form asks for: a single fixed border, the caption with the
// system menu and close button, and the other buttons it names. A pop-up,
// as the application's window owns it: under X an owned pop-up is a dialog
// to the window manager, which then hands the focus back to it when a box
// over it closes, not to another program's window.
DWORD FrameStyle() {
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (kForm.Sizeable) style |= WS_THICKFRAME;
    if (kForm.MinimizeButton) style |= WS_MINIMIZEBOX;
    if (kForm.MaximizeButton) style |= WS_MAXIMIZEBOX;
    return style;
}

// The class's name is the table's; the window sets its icons for its density.
const TWindowClass& FormClass() {
    static const std::wstring name = Widen(kForm.ClassName);
    static const TWindowClass formClass{name.c_str(), "the window", CS_DBLCLKS, IDC_ARROW};
    return formClass;
}

// The whole window for a client area at a density: the frame as the
// system draws it there.
RECT FrameFor(int width, int height, int dpi) {
    RECT frame{0, 0, width, height};
    using TAdjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = SystemFunction<TAdjust>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (!adjust || !adjust(&frame, FrameStyle(), FALSE, 0, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, FrameStyle(), FALSE, 0);
    return frame;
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
    SetIcons();
    CreateControls();
    form_.Created();
}

TWinForm::~TWinForm() {
    destroying_ = true;
    Destroy();
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

// The client area the table gives, at the density; where the system
// suggests a place (a move to another screen), there.
void TWinForm::FitFrame(std::optional<POINT> at) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!at) flags |= SWP_NOMOVE;
    frame_ = FrameSize();
    SetWindowPos(Window(), nullptr, at ? at->x : 0, at ? at->y : 0, frame_.x, frame_.y, flags);
    // The frame as drawn may differ from the system's sum (a caption font
    // of its own): what the client area lacks, the window grows by.
    RECT client;
    GetClientRect(Window(), &client);
    const LONG dx = scale_(kForm.ClientWidth) - client.right;
    const LONG dy = scale_(kForm.ClientHeight) - client.bottom;
    if (dx == 0 && dy == 0) return;
    frame_ = {frame_.x + dx, frame_.y + dy};
    SetWindowPos(Window(), nullptr, 0, 0, frame_.x, frame_.y, flags | SWP_NOMOVE);
}

POINT TWinForm::FrameSize() const {
    const RECT frame = FrameFor(scale_(kForm.ClientWidth), scale_(kForm.ClientHeight), scale_.Dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The icon's images nearest the sizes the density asks for.
void TWinForm::SetIcons() {
    const int sizes[] = {scale_(32), scale_(16)};
    const WPARAM kinds[] = {ICON_BIG, ICON_SMALL};
    for (std::size_t i = 0; i < 2; ++i) {
        HICON icon = LoadIconOfSize(instance_, sizes[i]);
        if (!icon) continue;
        SendMessageW(Window(), WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icon));
        if (icons_[i]) DestroyIcon(icons_[i]);
        icons_[i] = icon;
    }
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
    SetIcons();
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
