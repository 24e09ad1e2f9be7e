#include "win32/WinForm.h"

#include "win32/ScopedValue.h"
#include "win32/WinControls.h"
#include "win32/WinText.h"

#include <algorithm>
#include <stdexcept>

namespace talvane::win32 {
namespace {

// The frame the form asks for: a single fixed border, the caption with the
// system menu and close button, and the other buttons it names.
DWORD FrameStyle() {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (kForm.Sizeable) style |= WS_THICKFRAME;
    if (kForm.MinimizeButton) style |= WS_MINIMIZEBOX;
    if (kForm.MaximizeButton) style |= WS_MAXIMIZEBOX;
    return style;
}

const std::wstring& ClassName() {
    static const std::wstring name = Widen(kForm.ClassName);
    return name;
}

// The class once per process, with the icon from the resources: its own
// 72 × 72 as the large one, scaled once to the system's small size.
void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    static const ATOM registered = [&] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon =
            static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, 72, 72, 0));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ClassName().c_str();
        return RegisterClassExW(&windowClass);
    }();
    if (!registered) throw std::runtime_error("the window class could not be registered");
}

} // namespace

TWinForm::TWinForm(HINSTANCE instance, TPictures& pictures, TDesktop& desktop)
    : desktop_(desktop), form_(*this, desktop) {
    RegisterWindowClass(instance, &TWinForm::Procedure);
    canvas_ = std::make_unique<TCanvas>(pictures, fonts_);
    RECT frame{0, 0, kForm.ClientWidth, kForm.ClientHeight};
    AdjustWindowRectEx(&frame, FrameStyle(), FALSE, 0);
    window_ = CreateWindowExW(0, ClassName().c_str(), Widen(kForm.Caption).c_str(), FrameStyle(),
                              CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!window_) throw std::runtime_error("the window could not be created");
    CreateControls();
    form_.Created();
}

TWinForm::~TWinForm() {
    if (!window_) return;
    destroying_ = true;
    DestroyWindow(window_);
}

void TWinForm::CreateControls() {
    for (const TComponentId id : kControlOrder) {
        const TComponent& component = talvane::Component(id);
        const int controlId = kFirstControlId + static_cast<int>(id);
        HFONT font = fonts_.Of(component.Font);
        HWND& control = controls_[static_cast<std::size_t>(id)];
        if (component.Kind == TKind::ComboBox) {
            control = CreateList(window_, component, font, controlId);
        } else {
            control = CreateEntry(window_, component, font, controlId);
            Entry(id).Attach(control);
        }
    }
    // The dialog keys walk the children from the top of the z-order down.
    HWND previous = HWND_TOP;
    for (const TComponentId id : TabOrder()) {
        SetWindowPos(Control(id), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = Control(id);
    }
}

void TWinForm::Show(int command) {
    CentreOnScreen();
    form_.Showing();
    ShowWindow(window_, command);
    UpdateWindow(window_);
}

// The whole window, frame included, in the middle of the screen.
void TWinForm::CentreOnScreen() {
    RECT frame;
    GetWindowRect(window_, &frame);
    const TPoint at =
        CentredIn({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                  frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(window_, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinForm::SetCaption(TComponentId label, const std::string& caption) {
    std::wstring text = Widen(caption);
    if (text == canvas_->CaptionOf(label)) return;
    const RECT dirty = canvas_->SetCaption(label, std::move(text));
    InvalidateRect(window_, &dirty, FALSE);
    if (hints_) hints_->Move(label, canvas_->RectOf(label));
}

// The tooltip control, and the common controls with it, come with the first hint.
void TWinForm::SetHint(TComponentId label, const std::string& hint) {
    if (!hints_ && hint.empty()) return;
    if (!hints_) hints_ = std::make_unique<THints>(window_, fonts_.Of(kHintFont));
    hints_->Set(label, Widen(hint), canvas_->RectOf(label));
}

std::wstring TWinForm::HintOf(TComponentId label) const {
    return hints_ ? hints_->HintOf(label) : std::wstring();
}

// The list's notifications while the view fills it are no picks.
void TWinForm::SetItems(TComponentId list, const std::vector<std::string>& items, int selected) {
    const TScopedValue filling(filling_, true);
    FillList(Control(list), items, selected);
}

std::string TWinForm::EntryText(TComponentId entry) const {
    return Narrow(entries_[static_cast<std::size_t>(entry)].Text());
}

void TWinForm::ClearEntry(TComponentId entry) {
    Entry(entry).SetText({});
}

void TWinForm::SelectAll(TComponentId entry) {
    Entry(entry).SelectAll();
}

// Focus moves now in the active window; otherwise when it next becomes active.
void TWinForm::Focus(TComponentId control) {
    focus_ = Control(control);
    if (GetActiveWindow() == window_) SetFocus(focus_);
}

void TWinForm::ShowPicture(TComponentId button, TPicture picture) {
    const RECT dirty = canvas_->SetPicture(button, picture);
    InvalidateRect(window_, &dirty, FALSE);
}

} // namespace talvane::win32
