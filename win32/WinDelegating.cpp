/*
 * Holds the COM lifetime of the accessible objects and the helpers that put their answers into
 * BSTRs and VARIANTs. The last Release deletes the object, which in turn gives up the system's
 * object.
 */
#include "win32/WinDelegating.h"

#include "win32/WinOle.h"
#include "win32/WinText.h"

#include <string>

namespace talvane::win32 {

TDelegating::~TDelegating() {
    if (standard_) standard_->Release();
}

HRESULT STDMETHODCALLTYPE TDelegating::QueryInterface(REFIID id, void** out) {
    if (!out) return E_POINTER;
    // One pointer serves all three, since IAccessible derives from IDispatch and that from
    // IUnknown.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE TDelegating::Release() {
    // Kept in a local, as the member is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE TDelegating::GetTypeInfoCount(UINT* count) {
    if (count) *count = 0;
    return S_OK;
}

HRESULT TDelegating::Text(std::wstring_view text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = Ole().SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT TDelegating::Text(std::string_view utf8, BSTR* out) {
    // The widened string lives until the inner call returns, long enough for the view of it to be
    // copied.
    return Text(std::wstring_view(Widen(utf8)), out);
}

void TDelegating::SetLong(VARIANT* out, LONG value) {
    out->vt = VT_I4;
    out->lVal = value;
}

LONG TDelegating::RoleOf(TRole role) {
    switch (role) {
    case TRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case TRole::ComboBox: return ROLE_SYSTEM_COMBOBOX;
    case TRole::EditableText: return ROLE_SYSTEM_TEXT;
    case TRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TRole::Link: return ROLE_SYSTEM_LINK;
    case TRole::None: break;
    }
    // A component with no role of its own is reported as a plain client area.
    return ROLE_SYSTEM_CLIENT;
}

} // namespace talvane::win32
