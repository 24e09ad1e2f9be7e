/*
 * Answers for a list or entry with what the form reads out for its id, and passes questions about
 * the control's inner parts to the system's object through TDelegating. The methods check IsSelf
 * first and then Form(), which is null once the window is gone. Setting a value is taken on only
 * for an entry itself; a list's goes to the base.
 */
#include "win32/WinControlObject.h"

#include "win32/WinForm.h"

#include <string>

namespace talvane::win32 {
namespace {

// The control itself, not one of the parts the system's object shows.
bool IsSelf(const VARIANT& child) {
    // A child of another type, VT_EMPTY for one, does not count as the control.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

} // namespace

HRESULT STDMETHODCALLTYPE TControlObject::get_accName(VARIANT child, BSTR* out) {
    if (!IsSelf(child)) return TDelegating::get_accName(child, out);
    return Form() ? Text(Form()->Form().Reading(id_).Name, out) : RPC_E_DISCONNECTED;
}

HRESULT STDMETHODCALLTYPE TControlObject::get_accDescription(VARIANT child, BSTR* out) {
    if (!IsSelf(child)) return TDelegating::get_accDescription(child, out);
    return Form() ? Text(Form()->Form().Reading(id_).Description, out) : RPC_E_DISCONNECTED;
}

HRESULT STDMETHODCALLTYPE TControlObject::get_accRole(VARIANT child, VARIANT* out) {
    if (!IsSelf(child)) return TDelegating::get_accRole(child, out);
    // SetLong writes without checking, unlike Text, which tests the pointer itself.
    if (!out) return E_INVALIDARG;
    if (!Form()) return RPC_E_DISCONNECTED;
    SetLong(out, RoleOf(Form()->Form().Reading(id_).Role));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TControlObject::get_accValue(VARIANT child, BSTR* out) {
    if (!IsSelf(child)) return TDelegating::get_accValue(child, out);
    if (!Form()) return RPC_E_DISCONNECTED;
    return Text(Form()->Form().Reading(id_).Value, out);
}

// An entry's text as the user would type it; a list's value is picked.
HRESULT STDMETHODCALLTYPE TControlObject::put_accValue(VARIANT child, BSTR value) {
    if (!IsSelf(child) || Component(id_).Kind != TKind::Edit)
        return TDelegating::put_accValue(child, value);
    if (!Form()) return RPC_E_DISCONNECTED;
    // A null BSTR is COM's other way to write an empty string, so it clears the entry.
    Form()->Entry(id_).SetText(value ? std::wstring(value) : std::wstring());
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Form()->Control(id_), OBJID_CLIENT, CHILDID_SELF);
    return S_OK;
}

} // namespace talvane::win32
