// The form window's messages: painting, the mouse over what it paints, the
// cursor, the lists' notifications and the focus across activations.
#include "form/ApplicationTexts.h"
#include "win32/WinControls.h"
#include "win32/WinForm.h"

#include <exception>
#include <windowsx.h>

namespace talvane::win32 {
namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

POINT PointOf(LPARAM where) {
    return {GET_X_LPARAM(where), GET_Y_LPARAM(where)};
}

} // namespace

LRESULT CALLBACK TWinForm::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TWinForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWinForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Nothing may unwind through the system's frames: what the form did
    // not catch itself ends here in the error box.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (const std::exception& error) {
        self->desktop_.ShowError(ErrorBoxText(error.what()), [] {});
        return 0;
    }
}

// A list's or entry's messages pass here first: its questions of
// assistive technology are the form's to answer.
LRESULT CALLBACK TWinForm::ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(control, kPreviousProcedure));
    if (message == WM_GETOBJECT) {
        auto* self =
            reinterpret_cast<TWinForm*>(GetWindowLongPtrW(GetParent(control), GWLP_USERDATA));
        if (self && self->accessibility_)
            if (const LRESULT answer = self->accessibility_->Answer(control, wParam, lParam))
                return answer;
    }
    if (message == WM_NCDESTROY) RemovePropW(control, kPreviousProcedure);
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

LRESULT TWinForm::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1; // the paint covers everything
    case WM_GETMINMAXINFO: {
        // The size the table gives at the density, even where it exceeds the
        // screen: never the system's default cap.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        if (frame_.x > 0) {
            limits->ptMaxTrackSize = frame_;
            limits->ptMinTrackSize = frame_;
        }
        return 0;
    }
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_LBUTTONDOWN: ButtonDown(TMouseButton::Left, lParam, false); return 0;
    case WM_RBUTTONDOWN: ButtonDown(TMouseButton::Right, lParam, false); return 0;
    case WM_MBUTTONDOWN: ButtonDown(TMouseButton::Middle, lParam, false); return 0;
    case WM_XBUTTONDOWN: ButtonDown(TMouseButton::Other, lParam, false); return TRUE;
    case WM_LBUTTONDBLCLK: ButtonDown(TMouseButton::Left, lParam, true); return 0;
    case WM_RBUTTONDBLCLK: ButtonDown(TMouseButton::Right, lParam, true); return 0;
    case WM_MBUTTONDBLCLK: ButtonDown(TMouseButton::Middle, lParam, true); return 0;
    case WM_XBUTTONDBLCLK: ButtonDown(TMouseButton::Other, lParam, true); return TRUE;
    case WM_LBUTTONUP: ButtonUp(TMouseButton::Left, lParam, wParam); return 0;
    case WM_RBUTTONUP:
        ButtonUp(TMouseButton::Right, lParam, wParam);
        break; // on to the context menu message
    case WM_MBUTTONUP: ButtonUp(TMouseButton::Middle, lParam, wParam); return 0;
    case WM_XBUTTONUP: ButtonUp(TMouseButton::Other, lParam, wParam); return TRUE;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window_) mouseOwner_.reset();
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
            POINT point;
            GetCursorPos(&point);
            ScreenToClient(window_, &point);
            SetCursorFor(point);
            return TRUE;
        }
        break;
    case WM_COMMAND:
        if (lParam != 0) ControlNotification(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case kEndOfListAction: picks_.EndOfAction(); return 0;
    case kAccessiblePress: form_.Press(static_cast<TComponentId>(wParam)); return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = accessibility_->Answer(window_, wParam, lParam)) return answer;
        break;
    case WM_ACTIVATE:
        Activated(LOWORD(wParam) != WA_INACTIVE);
        if (focus_) return 0; // else the system focuses the window itself
        break;
    case WM_SETFOCUS:
        if (focus_ && Control(*focus_)) {
            SetFocus(Control(*focus_));
        } else if (focus_) {
            ShowPaintedFocus(focus_);
        }
        return 0;
    case WM_KILLFOCUS: ShowPaintedFocus(std::nullopt); return 0;
    case WM_SYSCOMMAND:
        // The application's window goes to the taskbar, and this with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (HWND owner = GetWindow(window_, GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                return 0;
            }
        }
        break;
    case WM_DESTROY:
        if (!destroying_) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TWinForm::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    if (canvas_) canvas_->Paint(dc, paint.rcPaint);
    EndPaint(window_, &paint);
}

// The component pressed first takes every button until all are up, and
// the window holds the mouse meanwhile, so the release arrives even outside.
void TWinForm::ButtonDown(TMouseButton button, LPARAM where, bool doubleClick) {
    if (!mouseOwner_) {
        mouseOwner_ = canvas_->HitTest(PointOf(where));
        if (!mouseOwner_) return;
        SetCapture(window_);
    }
    const TComponentId target = *mouseOwner_;
    if (doubleClick)
        form_.MouseDoubleClick(target, button);
    else
        form_.MouseDown(target, button);
}

void TWinForm::ButtonUp(TMouseButton button, LPARAM where, WPARAM keys) {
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

void TWinForm::SetCursorFor(POINT point) const {
    const auto hit = canvas_ ? canvas_->HitTest(point) : std::nullopt;
    const bool hand = hit && talvane::Component(*hit).Cursor == TCursor::HandPoint;
    SetCursor(LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
}

void TWinForm::ControlNotification(int id, WORD code) {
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
    PostMessageW(window_, kEndOfListAction, 0, 0);
    form_.Picked(list, index);
    // The list's value is the pick: a reader says it.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// The window gives the focus back to its component whenever it is activated.
void TWinForm::Activated(bool active) {
    if (active && focus_ && !IsIconic(window_)) ApplyFocus();
}

namespace {

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// The window's keys, plain or with Shift only (Shift+Tab).
std::optional<TKey> KeyOf(WPARAM key) {
    if (Held(VK_CONTROL) || Held(VK_MENU) || Held(VK_LWIN) || Held(VK_RWIN)) return std::nullopt;
    if (key == VK_TAB) return Held(VK_SHIFT) ? TKey::BackTab : TKey::Tab;
    if (Held(VK_SHIFT)) return std::nullopt;
    switch (key) {
    case VK_RETURN: return TKey::Enter;
    case VK_SPACE: return TKey::Space;
    case VK_ESCAPE: return TKey::Escape;
    default: return std::nullopt;
    }
}

} // namespace

// An unfolded list keeps its own Enter and Escape, which close it.
bool TWinForm::TranslateKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    if (message.hwnd != window_ && GetParent(message.hwnd) != window_) return false;
    const auto focused = FocusedComponent();
    const auto key = KeyOf(message.wParam);
    if (!focused || !key) return false;
    if (talvane::Component(*focused).Kind == TKind::ComboBox &&
        SendMessageW(Control(*focused), CB_GETDROPPEDSTATE, 0, 0))
        return false;
    // A held key's repeats have the previous key state (bit 30) set.
    const TRepeat repeat = (message.lParam & (1 << 30)) ? TRepeat::Yes : TRepeat::No;
    try {
        return message.message == WM_KEYDOWN ? form_.KeyDown(*focused, *key, repeat)
                                             : form_.KeyUp(*focused, *key);
    } catch (const std::exception& error) { // what the form's own net let through
        desktop_.ShowError(ErrorBoxText(error.what()), [] {});
        return true;
    }
}

} // namespace talvane::win32
