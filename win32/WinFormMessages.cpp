// The form window's messages: painting, the mouse over what it paints, the
// cursor, the lists' notifications and the focus across activations.
#include "form/ApplicationTexts.h"
#include "win32/WinControls.h"
#include "win32/WinForm.h"
#include "win32/WinKeys.h"

#include <exception>
#include <windowsx.h>

namespace talvane::win32 {
namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

POINT PointOf(LPARAM where) {
    return {GET_X_LPARAM(where), GET_Y_LPARAM(where)};
}

} // namespace

// Nothing may unwind through the system's frames: what the form did not
// catch itself ends here in the error box.
LRESULT TWinForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) try {
    switch (message) {
    case WM_ERASEBKGND: return 1; // the paint covers everything
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(TMouseButton::Left, lParam, false); return 0;
    case WM_RBUTTONDOWN: OnButtonDown(TMouseButton::Right, lParam, false); return 0;
    case WM_MBUTTONDOWN: OnButtonDown(TMouseButton::Middle, lParam, false); return 0;
    case WM_XBUTTONDOWN: OnButtonDown(TMouseButton::Other, lParam, false); return TRUE;
    case WM_LBUTTONDBLCLK: OnButtonDown(TMouseButton::Left, lParam, true); return 0;
    case WM_RBUTTONDBLCLK: OnButtonDown(TMouseButton::Right, lParam, true); return 0;
    case WM_MBUTTONDBLCLK: OnButtonDown(TMouseButton::Middle, lParam, true); return 0;
    case WM_XBUTTONDBLCLK: OnButtonDown(TMouseButton::Other, lParam, true); return TRUE;
    case WM_LBUTTONUP: OnButtonUp(TMouseButton::Left, lParam, wParam); return 0;
    case WM_RBUTTONUP:
        OnButtonUp(TMouseButton::Right, lParam, wParam);
        break; // on to the context menu message
    case WM_MBUTTONUP: OnButtonUp(TMouseButton::Middle, lParam, wParam); return 0;
    case WM_XBUTTONUP: OnButtonUp(TMouseButton::Other, lParam, wParam); return TRUE;
    case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<HWND>(lParam)); return 0;
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
        break;
    case WM_COMMAND:
        if (lParam != 0) OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case kEndOfListAction: picks_.EndOfAction(); return 0;
    case kAccessiblePress: form_.Press(static_cast<TComponentId>(wParam)); return 0;
    case WM_CONTEXTMENU: OnContextMenu(reinterpret_cast<HWND>(wParam), lParam); return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = accessibility_->Answer(Window(), wParam, lParam)) return answer;
        break;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        if (focus_) return 0; // else the system focuses the window itself
        break;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: ShowPaintedFocus(std::nullopt); return 0;
    case WM_SYSCOMMAND:
        if (OnSysCommand(wParam)) return 0;
        break;
    case WM_DESTROY: OnDestroy(); return 0;
    }
    return Default(message, wParam, lParam);
} catch (const std::exception& error) {
    ReportError(error);
    return 0;
}

// The size the table gives at the density, even where it exceeds the
// screen: never the system's default cap.
void TWinForm::OnGetMinMaxInfo(MINMAXINFO& limits) const {
    if (frame_.x <= 0) return;
    limits.ptMaxTrackSize = frame_;
    limits.ptMinTrackSize = frame_;
}

void TWinForm::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Window(), &paint);
    if (canvas_) canvas_->Paint(dc, paint.rcPaint);
    EndPaint(Window(), &paint);
}

// The component pressed first takes every button until all are up, and
// the window holds the mouse meanwhile, so the release arrives even outside.
void TWinForm::OnButtonDown(TMouseButton button, LPARAM where, bool doubleClick) {
    if (!mouseOwner_) {
        mouseOwner_ = canvas_->HitTest(PointOf(where));
        if (!mouseOwner_) return;
        SetCapture(Window());
    }
    const TComponentId target = *mouseOwner_;
    if (doubleClick)
        form_.MouseDoubleClick(target, button);
    else
        form_.MouseDown(target, button);
}

void TWinForm::OnButtonUp(TMouseButton button, LPARAM where, WPARAM keys) {
    if (!mouseOwner_) return;
    const TComponentId target = *mouseOwner_;
    const POINT point = PointOf(where);
    const bool inside = PtInRect(&canvas_->RectOf(target), point);
    if ((keys & kAnyButton) == 0) {
        mouseOwner_.reset();
        ReleaseCapture();
    }
    form_.MouseUp(target, button, inside);
}

void TWinForm::OnCaptureChanged(HWND taker) {
    if (taker != Window()) mouseOwner_.reset();
}

// Over the painted components: the cursor their rows give.
bool TWinForm::OnSetCursor(HWND over, WORD hit) const {
    if (over != Window() || hit != HTCLIENT) return false;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(Window(), &point);
    SetCursorFor(point);
    return true;
}

void TWinForm::SetCursorFor(POINT point) const {
    const auto hit = canvas_ ? canvas_->HitTest(point) : std::nullopt;
    const bool hand = hit && talvane::Component(*hit).Cursor == TCursor::HandPoint;
    SetCursor(LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
}

void TWinForm::OnCommand(int id, WORD code) {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(kComponentCount)) return;
    const auto component = static_cast<TComponentId>(index);
    const TKind kind = talvane::Component(component).Kind;
    // The control focused last, by the user or the form, is the one an
    // activation gives the focus back to, however late it arrives.
    if ((kind == TKind::Edit && code == EN_SETFOCUS) ||
        (kind == TKind::ComboBox && code == CBN_SETFOCUS)) {
        focus_ = component;
        form_.Focused(component);
    } else if ((kind == TKind::Edit && code == EN_KILLFOCUS) ||
               (kind == TKind::ComboBox && code == CBN_KILLFOCUS)) {
        form_.Focused(std::nullopt);
    } else if (kind == TKind::ComboBox) {
        ListNotification(component, code);
    }
}

void TWinForm::ListNotification(TComponentId list, WORD code) {
    if (filling_) return;
    HWND control = Control(list);
    if (code == CBN_DROPDOWN) {
        FitDropDown(control, talvane::Component(list), scale_);
        return;
    }
    TListNote note;
    switch (code) {
    case CBN_SELCHANGE: note = TListNote::SelChange; break;
    case CBN_SELENDOK: note = TListNote::SelEndOk; break;
    case CBN_CLOSEUP: note = TListNote::CloseUp; break;
    default: return;
    }
    const int index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    const bool dropped = SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    if (index < 0 || !picks_.IsPick(note, dropped, index != form_.List(list).ItemIndex)) return;
    PostMessageW(Window(), kEndOfListAction, 0, 0);
    form_.Picked(list, index);
    // The list's value is the pick: a reader says it.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// The window gives the focus back to its component whenever it is activated.
void TWinForm::OnActivate(bool active) {
    if (active && focus_ && !IsIconic(Window())) ApplyFocus();
}

void TWinForm::OnSetFocus() {
    if (focus_ && Control(*focus_)) {
        SetFocus(Control(*focus_));
    } else if (focus_) {
        ShowPaintedFocus(focus_);
    }
}

// The application's window goes to the taskbar, and this with it.
bool TWinForm::OnSysCommand(WPARAM command) {
    if ((command & 0xFFF0) != SC_MINIMIZE) return false;
    HWND owner = GetWindow(Window(), GW_OWNER);
    if (!owner) return false;
    ShowWindow(owner, SW_MINIMIZE);
    return true;
}

// Closed by the user, not by the destructor: the program ends.
void TWinForm::OnDestroy() {
    if (!destroying_) PostQuitMessage(0);
}

// The card window's keys are its own; an unfolded list keeps its own
// Enter and Escape, which close it.
bool TWinForm::TranslateKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    const auto key = KeyOf(message.wParam);
    if (!key) return false;
    try {
        if (cardWindow_ && cardWindow_->Holds(message.hwnd))
            return message.message == WM_KEYDOWN && form_.CardKeyDown(*key, RepeatOf(message));
        if (message.hwnd != Window() && GetParent(message.hwnd) != Window()) return false;
        const auto focused = FocusedComponent();
        if (!focused) return false;
        if (talvane::Component(*focused).Kind == TKind::ComboBox &&
            SendMessageW(Control(*focused), CB_GETDROPPEDSTATE, 0, 0))
            return false;
        return message.message == WM_KEYDOWN
                   ? form_.KeyDown(*focused, *key, RepeatOf(message), SelectionIn(*focused))
                   : form_.KeyUp(*focused, *key);
    } catch (const std::exception& error) { // what the form's own net let through
        ReportError(error);
        return true;
    }
}

// An entry's own Ctrl+C copies its selection.
TSelected TWinForm::SelectionIn(TComponentId focused) {
    if (talvane::Component(focused).Kind != TKind::Edit) return TSelected::No;
    const TSelection selection = Entry(focused).Selection();
    return selection.Start() != selection.End() ? TSelected::Yes : TSelected::No;
}

} // namespace talvane::win32
