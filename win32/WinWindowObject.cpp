/*
 * Answers a screen reader's MSAA calls about the window's client area. Most methods first turn the
 * child id into a component; what is no component, such as the window itself, usually goes on to
 * TDelegating, with the announcement id answered apart in some of them. Form() is tested before it
 * is used, and a null one is reported as RPC_E_DISCONNECTED. Names, descriptions and states are
 * read from the form at each call, so nothing is cached here. Painted components are handed out as
 * ids, lists and entries as objects of their own.
 */
#include "win32/WinWindowObject.h"

#include "form/Readers.h"
#include "win32/WinForm.h"
#include "win32/WinOle.h"
#include "win32/WinText.h"

#include <algorithm>
#include <optional>

namespace talvane::win32 {
namespace {

// The components a reader meets, by child id (1 on).
std::optional<TComponentId> ComponentOf(LONG childId) {
    // Ids 0 and size + 1 give no component, which navigation relies on when it steps past either
    // end.
    if (childId < 1 || childId > static_cast<LONG>(kReadingOrder.size())) return std::nullopt;
    return kReadingOrder[static_cast<std::size_t>(childId - 1)];
}

bool IsControl(TComponentId id) {
    const TKind kind = Component(id).Kind;
    return kind == TKind::ComboBox || kind == TKind::Edit;
}

bool Withheld(TWinForm& form, TComponentId id) {
    return !form.Form().Reading(id).Shown;
}

// The component of a child id; none for the window itself.
std::optional<TComponentId> Child(const VARIANT& child) {
    // A child passed as anything but VT_I4 counts as no component, just like the window itself.
    if (child.vt != VT_I4 || child.lVal == CHILDID_SELF) return std::nullopt;
    return ComponentOf(child.lVal);
}

// The window's live region: no component, not among the children a reader
// walks, named by the last announcement.
bool IsAnnouncement(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == TAccessibility::kAnnouncementChildId;
}

// The object of a list or entry, as the system hands it out (it asks the control).
HRESULT ObjectOf(HWND control, IDispatch** out) {
    return Ole().AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                            __uuidof(IDispatch), reinterpret_cast<void**>(out));
}

// The same, as a child is handed out.
HRESULT ControlElement(HWND control, VARIANT* out) {
    IDispatch* object = nullptr;
    const HRESULT result = ObjectOf(control, &object);
    if (FAILED(result)) return result;
    // The reference obtained above passes to the caller inside the VARIANT, so it is not released
    // here. On failure the VARIANT is left as the caller set it.
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

} // namespace

// The child ids are the window object's: the painted components in reading order.
LONG TAccessibility::ChildIdOf(TComponentId component) {
    // Zero, the same value as CHILDID_SELF, stands for a component without an id of its own: a
    // list, an entry or one outside the reading order.
    if (IsControl(component)) return 0;
    const auto found = std::find(kReadingOrder.begin(), kReadingOrder.end(), component);
    return found == kReadingOrder.end() ? 0 : static_cast<LONG>(found - kReadingOrder.begin()) + 1;
}

// A list or an entry as its object, the others by id.
HRESULT TWindowObject::Element(LONG childId, VARIANT* out) const {
    const auto id = ComponentOf(childId);
    // S_FALSE leaves the VARIANT untouched, so callers set it to VT_EMPTY first. They also test
    // Form(), which is used below without a check.
    if (!id) return S_FALSE;
    if (IsControl(*id)) return ControlElement(Form()->Control(*id), out);
    SetLong(out, childId);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accChildCount(LONG* count) {
    if (!count) return E_INVALIDARG;
    *count = static_cast<LONG>(kReadingOrder.size());
    return Form() ? S_OK : RPC_E_DISCONNECTED;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accChild(VARIANT child, IDispatch** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    const auto id = Child(child);
    if (!id) return E_INVALIDARG;
    if (!Form()) return RPC_E_DISCONNECTED;
    // For a painted component S_FALSE with a null object tells the reader to keep asking this
    // object, using the child id.
    return IsControl(*id) ? ObjectOf(Form()->Control(*id), out) : S_FALSE;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accName(VARIANT child, BSTR* out) {
    const auto id = Child(child);
    // Tested before the missing component, or the announcement's id would be passed on to the
    // base.
    if (IsAnnouncement(child)) return Form() ? Text(Form()->Announced(), out) : RPC_E_DISCONNECTED;
    if (!id) return TDelegating::get_accName(child, out);
    if (!Form()) return RPC_E_DISCONNECTED;
    return Text(Form()->Form().Reading(*id).Name, out);
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accDescription(VARIANT child, BSTR* out) {
    const auto id = Child(child);
    if (IsAnnouncement(child)) return Text(std::wstring_view(), out);
    if (!id) return TDelegating::get_accDescription(child, out);
    if (!Form()) return RPC_E_DISCONNECTED;
    return Text(Form()->Form().Reading(*id).Description, out);
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accValue(VARIANT child, BSTR* out) {
    const auto id = Child(child);
    if (!id) return TDelegating::get_accValue(child, out);
    // Cleared even though the call fails, so that a caller who frees the string regardless meets
    // null.
    if (out) *out = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accRole(VARIANT child, VARIANT* out) {
    const auto id = Child(child);
    if (IsAnnouncement(child) && out) {
        SetLong(out, ROLE_SYSTEM_STATICTEXT);
        return S_OK;
    }
    if (!id) return TDelegating::get_accRole(child, out);
    if (!out) return E_INVALIDARG;
    if (!Form()) return RPC_E_DISCONNECTED;
    SetLong(out, RoleOf(Form()->Form().Reading(*id).Role));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accState(VARIANT child, VARIANT* out) {
    const auto id = Child(child);
    if (IsAnnouncement(child) && out) {
        SetLong(out, STATE_SYSTEM_READONLY);
        return S_OK;
    }
    if (!id) return TDelegating::get_accState(child, out);
    if (!out) return E_INVALIDARG;
    if (!Form()) return RPC_E_DISCONNECTED;
    const TRole role = Form()->Form().Reading(*id).Role;
    LONG state = 0;
    if (role == TRole::StaticText) state |= STATE_SYSTEM_READONLY;
    if (role == TRole::Link) state |= STATE_SYSTEM_LINKED;
    // While a click's request runs, its box open, nothing else can be pressed.
    if ((role == TRole::Link || role == TRole::PushButton) && Form()->Form().Busy())
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (Form()->Form().IsTabStop(*id)) state |= STATE_SYSTEM_FOCUSABLE;
    // The form's focused component counts only while the keyboard focus is on the window itself.
    if (Form()->FocusedComponent() == *id && GetFocus() == Form()->Window())
        state |= STATE_SYSTEM_FOCUSED;
    // Hiding removes only the link bit and keeps the rest: a link during a busy request goes from
    // LINKED and UNAVAILABLE to UNAVAILABLE and INVISIBLE.
    if (!IsWindowVisible(Form()->Window()) || Withheld(*Form(), *id))
        state = (state & ~STATE_SYSTEM_LINKED) | STATE_SYSTEM_INVISIBLE;
    SetLong(out, state);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accDefaultAction(VARIANT child, BSTR* out) {
    const auto id = Child(child);
    if (!id) return TDelegating::get_accDefaultAction(child, out);
    if (!Form()) return RPC_E_DISCONNECTED;
    // A withheld component offers no action, in step with accDoDefaultAction, which refuses to
    // press it.
    if (Withheld(*Form(), *id)) return Text(std::wstring_view(), out);
    switch (Component(*id).Role) {
    case TRole::PushButton: return Text(kPressActionName, out);
    case TRole::Link: return Text(kJumpActionName, out);
    default: return Text(std::wstring_view(), out);
    }
}

HRESULT STDMETHODCALLTYPE TWindowObject::get_accFocus(VARIANT* out) {
    if (!out) return E_INVALIDARG;
    out->vt = VT_EMPTY;
    if (!Form()) return RPC_E_DISCONNECTED;
    const auto focused = Form()->FocusedComponent();
    // Lists and entries come first: they are windows themselves, so while one has the keyboard the
    // GetFocus test below would fail.
    if (focused && IsControl(*focused))
        return SUCCEEDED(ControlElement(Form()->Control(*focused), out)) ? S_OK : S_FALSE;
    if (GetFocus() != Form()->Window()) return S_FALSE;
    // With the focus on the window but on no component, the window itself is the answer.
    SetLong(out, focused ? TAccessibility::ChildIdOf(*focused) : CHILDID_SELF);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::accLocation(LONG* left, LONG* top, LONG* width,
                                                     LONG* height, VARIANT child) {
    const auto id = Child(child);
    if (!id) return TDelegating::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_INVALIDARG;
    if (!Form()) return RPC_E_DISCONNECTED;
    RECT rect = Form()->Canvas().RectOf(*id);
    // A control's rectangle is read from its window, already in screen coordinates. A painted one
    // is in client coordinates, and mapping its two corners as points moves it to the screen.
    if (IsControl(*id)) {
        GetWindowRect(Form()->Control(*id), &rect);
    } else {
        MapWindowPoints(Form()->Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) return E_INVALIDARG;
    end->vt = VT_EMPTY;
    if (!Form()) return RPC_E_DISCONNECTED;
    const LONG count = static_cast<LONG>(kReadingOrder.size());
    // Children form one line in reading order, so down means next and up means previous. From
    // child 3, next gives 4 and previous 2. Other directions from the window go to the base; from
    // a child they are refused.
    LONG to = 0;
    const bool self = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
    if (self && direction == NAVDIR_FIRSTCHILD)
        to = 1;
    else if (self && direction == NAVDIR_LASTCHILD)
        to = count;
    else if (!self && Child(start) && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN))
        to = start.lVal + 1;
    else if (!self && Child(start) && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP))
        to = start.lVal - 1;
    else if (self)
        return TDelegating::accNavigate(direction, start, end);
    else
        return DISP_E_MEMBERNOTFOUND;
    // Next from the last child or previous from the first asks for an id out of range; Element
    // answers S_FALSE and the result stays VT_EMPTY.
    return Element(to, end);
}

HRESULT STDMETHODCALLTYPE TWindowObject::accHitTest(LONG x, LONG y, VARIANT* out) {
    if (!out) return E_INVALIDARG;
    out->vt = VT_EMPTY;
    if (!Form()) return RPC_E_DISCONNECTED;
    HWND window = Form()->Window();
    POINT point{x, y};
    ScreenToClient(window, &point);
    RECT client;
    GetClientRect(window, &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    // Child windows are looked for before painted components. The call returns the window itself
    // where no visible child lies under the point, and null outside it.
    HWND below = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    if (below && below != window) {
        // The position in the reading order plus one is the child id. A child window matching no
        // component falls through to the painted ones.
        for (LONG i = 0; i < static_cast<LONG>(kReadingOrder.size()); ++i)
            if (Form()->Control(kReadingOrder[static_cast<std::size_t>(i)]) == below)
                return Element(i + 1, out);
    }
    const auto hit = Form()->Canvas().HitTest(point);
    // A point inside the client area that hits no painted component gives 0, the window itself.
    const LONG id = hit ? TAccessibility::ChildIdOf(*hit) : 0;
    SetLong(out, id);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::accDoDefaultAction(VARIANT child) {
    const auto id = Child(child);
    if (!id) return TDelegating::accDoDefaultAction(child);
    if (!Form()) return RPC_E_DISCONNECTED;
    const TRole role = Component(*id).Role;
    // Refused before anything is queued, so S_OK below means the press was accepted, not that it
    // has been carried out.
    if ((role != TRole::PushButton && role != TRole::Link) || Withheld(*Form(), *id))
        return DISP_E_MEMBERNOTFOUND;
    // Later, from the message loop: the request may open a modal box, and
    // the reader must not wait for it to close.
    Form()->PressLater(*id);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::accSelect(LONG flags, VARIANT child) {
    const auto id = Child(child);
    if (!id) return TDelegating::accSelect(flags, child);
    if (!Form()) return RPC_E_DISCONNECTED;
    // Only the focus flag matters: combined with a selection flag it still moves the focus and the
    // rest is ignored, while a selection flag alone is refused.
    if (!Form()->Form().IsTabStop(*id) || !(flags & SELFLAG_TAKEFOCUS))
        return DISP_E_MEMBERNOTFOUND;
    Form()->Focus(*id);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TWindowObject::put_accValue(VARIANT child, BSTR value) {
    const auto id = Child(child);
    if (!id) return TDelegating::put_accValue(child, value);
    // No component takes a value through its child id, lists and entries included.
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace talvane::win32
