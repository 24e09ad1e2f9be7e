#include "win32/WinCardWindow.h"

#include "win32/WinCanvas.h"
#include "win32/WinCardObject.h"
#include "win32/WinCardPicture.h"
#include "win32/WinForm.h"
#include "win32/WinLabels.h"
#include "win32/WinSubclass.h"
#include "win32/WinText.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace talvane::win32 {
namespace {

using enum TCardComponentId;

// The buttons' identifiers: this plus the component's number, clear of
// IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstButtonId = 100;

std::size_t IndexOf(TCardComponentId id) {
    return static_cast<std::size_t>(id);
}

const TWindowClass& CardWindowClass() {
    static const std::wstring name = Widen(kCardWindow.ClassName);
    static const TWindowClass windowClass{name.c_str(), "the card window", 0, IDC_ARROW};
    return windowClass;
}

const TWindowClass kPictureClass{L"Talvane.CardPicture", "the card's picture", 0, IDC_ARROW};

// The client area the work area of the window's screen leaves it, at 96 dpi.
TSize RoomFor(HWND window, int dpi) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT frame = FrameFor(FrameStyleOf(kCardWindow), 0, 0, dpi);
    const RECT& work = monitor.rcWork;
    return {MulDiv(work.right - work.left - (frame.right - frame.left), kDesignDpi, dpi),
            MulDiv(work.bottom - work.top - (frame.bottom - frame.top), kDesignDpi, dpi)};
}

// The components in tab order, which is the order the dialog keys walk
// them: the system's z-order, from the top.
std::vector<TCardComponentId> InTabOrder() {
    std::vector<TCardComponentId> order;
    for (const TCardComponent& c : kCardComponents)
        order.push_back(c.Id);
    std::ranges::sort(order, {}, [](TCardComponentId id) { return CardComponent(id).TabOrder; });
    return order;
}

} // namespace

// The card as painted for its size, with the focus rectangle while it has the focus.
class TCardWindow::TCardPicture final : public TWindow {
public:
    TCardPicture(HINSTANCE instance, HWND parent,
                 std::shared_ptr<TAccessibility::TWindowRef> windowRef)
        : windowRef_(std::move(windowRef)) {
        Create(instance, kPictureClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0}, parent);
    }
    ~TCardPicture() override { Destroy(); }

    void Show(TDib picture, TScale scale) {
        shown_ = std::move(picture);
        scale_ = scale;
        InvalidateRect(Window(), nullptr, FALSE);
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_ERASEBKGND: return 1; // the picture covers it
        case WM_PAINT: OnPaint(); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(Window(), nullptr, FALSE); return 0;
        case WM_LBUTTONDOWN: SetFocus(Window()); return 0;
        case WM_GETOBJECT:
            if (const LRESULT answer =
                    AnswerForCardComponent(Window(), wParam, lParam, windowRef_, imgCard))
                return answer;
            break;
        }
        return Default(message, wParam, lParam);
    }

    void OnPaint() {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window(), &paint);
        DrawDib(dc, 0, 0, shown_);
        if (GetFocus() == Window()) {
            RECT inside;
            GetClientRect(Window(), &inside);
            InflateRect(&inside, -scale_(2), -scale_(2));
            DrawFocusFrame(dc, inside, scale_);
        }
        EndPaint(Window(), &paint);
    }

    std::shared_ptr<TAccessibility::TWindowRef> windowRef_;
    TDib shown_;
    TScale scale_;
};

// A button asked for its object: the card window's to answer.
class TCardWindow::TButtonQuestions final : public TSubclass {
public:
    TButtonQuestions(std::shared_ptr<TAccessibility::TWindowRef> windowRef, TCardComponentId id)
        : windowRef_(std::move(windowRef)), id_(id) {}

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETOBJECT)
            if (const LRESULT answer =
                    AnswerForCardComponent(Control(), wParam, lParam, windowRef_, id_))
                return answer;
        return Default(message, wParam, lParam);
    }

    std::shared_ptr<TAccessibility::TWindowRef> windowRef_;
    TCardComponentId id_;
};

TCardWindow::TCardWindow(HINSTANCE instance, TWinForm& main, const TCard& card)
    : main_(main), instance_(instance), card_(&card),
      windowRef_(std::make_shared<TAccessibility::TWindowRef>(TAccessibility::TWindowRef{&main})) {
    // Made where its owner is, so that it has that screen's density.
    RECT owner;
    GetWindowRect(main.Window(), &owner);
    Create(instance, CardWindowClass(), Widen(kCardWindow.Caption).c_str(),
           FrameStyleOf(kCardWindow), {owner.left, owner.top}, main.Window());
    scale_ = {DpiOf(Window())};
    CreateControls();
    Fit(std::nullopt);
    PlaceOverOwner();
    ShowWindow(Window(), SW_SHOW);
    SetActiveWindow(Window());
    SetFocus(Control(InTabOrder().front()));
    UpdateWindow(Window());
}

TCardWindow::~TCardWindow() {
    Destroy();
    windowRef_->Form = nullptr;
}

void TCardWindow::CreateControls() {
    picture_ = std::make_unique<TCardPicture>(instance_, Window(), windowRef_);
    controls_[IndexOf(imgCard)] = picture_->Window();
    for (const TCardComponentId id : InTabOrder()) {
        const TCardComponent& component = CardComponent(id);
        if (component.Kind != TCardKind::Button) continue;
        HWND button = CreateWindowExW(
            0, L"BUTTON", Widen(CaptionOf(component)).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, Window(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + static_cast<int>(id))),
            instance_, nullptr);
        if (!button)
            throw std::runtime_error("the button " + std::string(component.Name) +
                                     " could not be created");
        controls_[IndexOf(id)] = button;
        questions_.push_back(std::make_unique<TButtonQuestions>(windowRef_, id));
        questions_.back()->Attach(button);
    }
    // The dialog keys walk the children from the top of the z-order down.
    HWND previous = HWND_TOP;
    for (const TCardComponentId id : InTabOrder()) {
        SetWindowPos(Control(id), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = Control(id);
    }
}

HWND TCardWindow::Control(TCardComponentId id) const {
    return controls_[IndexOf(id)];
}

// The layout the table gives for the room its screen leaves, at the
// screen's density; where the system suggests a place (a move to another
// screen), there.
void TCardWindow::Fit(std::optional<POINT> at) {
    const TCardWindowLayout layout = FitCardWindow(RoomFor(Window(), scale_.Dpi));
    POINT size{};
    FitClientArea(Window(), FrameStyleOf(kCardWindow),
                  {scale_(layout.ClientWidth), scale_(layout.ClientHeight)}, scale_.Dpi, at, size);
    for (const TCardComponent& component : kCardComponents) {
        const std::size_t i = IndexOf(component.Id);
        bounds_[i] = layout.Bounds[i];
        const RECT place = scale_(bounds_[i]);
        if (component.Kind == TCardKind::Button)
            SendMessageW(Control(component.Id), WM_SETFONT,
                         reinterpret_cast<WPARAM>(fonts_.Of(component.Font, scale_)), FALSE);
        SetWindowPos(Control(component.Id), nullptr, place.left, place.top,
                     place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    icons_.Set(Window(), instance_, scale_);
    ShowPicture();
    InvalidateRect(Window(), nullptr, TRUE);
}

// Centred over the main window, and wholly on its screen's work area.
void TCardWindow::PlaceOverOwner() {
    RECT owner, frame;
    GetWindowRect(main_.Window(), &owner);
    GetWindowRect(Window(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(main_.Window(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
    const LONG left = std::clamp((owner.left + owner.right - width) / 2, work.left,
                                 std::max(work.left, work.right - width));
    const LONG top = std::clamp((owner.top + owner.bottom - height) / 2, work.top,
                                std::max(work.top, work.bottom - height));
    SetWindowPos(Window(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCardWindow::ShowPicture() {
    const RECT place = scale_(bounds_[IndexOf(imgCard)]);
    picture_->Show(FitCard(*card_, place.right - place.left, place.bottom - place.top), scale_);
}

void TCardWindow::ShowCard(const TCard& card) {
    card_ = &card;
    ShowPicture();
}

bool TCardWindow::Holds(HWND window) const {
    return window && Window() && (window == Window() || IsChild(Window(), window));
}

bool TCardWindow::DialogMessage(MSG& message) {
    return Holds(message.hwnd) && IsDialogMessageW(Window(), &message);
}

void TCardWindow::Raise() {
    if (IsIconic(Window())) ShowWindow(Window(), SW_RESTORE);
    SetActiveWindow(Window());
}

// Nothing may unwind through the system's frames: what the form did not
// catch itself ends in the error box.
LRESULT TCardWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) try {
    switch (message) {
    case WM_ERASEBKGND: return 1; // the paint covers it
    case WM_PAINT: OnPaint(); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        if (LOWORD(wParam) != WA_INACTIVE && focus_) return 0; // else the system focuses the window
        break;
    case WM_DPICHANGED: {
        scale_ = {HIWORD(wParam)};
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        Fit(POINT{suggested.left, suggested.top});
        return 0;
    }
    case WM_DESTROY: windowRef_->Form = nullptr; return 0;
    }
    return Default(message, wParam, lParam);
} catch (const std::exception& error) {
    main_.ReportError(error);
    return 0;
}

void TCardWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Window(), &paint);
    SetDCBrushColor(dc, ColorRefOf(kCardWindow.Color));
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EndPaint(Window(), &paint);
}

// A button's click; Enter, which the dialog keys send as IDOK, presses the
// button with the focus.
void TCardWindow::OnCommand(int id, WORD code) {
    HWND from = nullptr;
    if (id == IDOK) {
        from = GetFocus();
    } else if (code == BN_CLICKED) {
        from = GetDlgItem(Window(), id);
    }
    for (const TCardComponent& component : kCardComponents)
        if (component.Command && from && Control(component.Id) == from)
            main_.Form().Command(*component.Command);
}

// The focus goes back where the user left it whenever the window is activated.
void TCardWindow::OnActivate(bool active) {
    if (!active) {
        HWND focus = GetFocus();
        if (Holds(focus) && focus != Window()) focus_ = focus;
        return;
    }
    if (!focus_ || !IsWindow(focus_)) focus_ = Control(InTabOrder().front());
    SetFocus(focus_);
}

} // namespace talvane::win32
