// The base of the MSAA objects: IUnknown, an IDispatch nobody scripts, and
// every IAccessible call handed on to the system's own object for the same
// window, which the objects override where the table says otherwise. Once
// the window is gone, every call answers "disconnected".
#pragma once

#include "form/Components.h"
#include "win32/WinAccessible.h"

#include <atomic>
#include <memory>
#include <oleacc.h>
#include <string_view>

namespace talvane::win32 {

// A COM object ends in its own Release, never by a delete through the
// interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class TDelegating : public IAccessible {
public:
    // Takes over the reference to the standard object, which may be null.
    TDelegating(std::shared_ptr<TAccessibility::TWindowRef> windowRef, IAccessible* standard)
        : windowRef_(std::move(windowRef)), standard_(standard) {}
    // A copy would hold standard_ without a reference of its own, and both would release it.
    TDelegating(const TDelegating&) = delete;
    TDelegating& operator=(const TDelegating&) = delete;
    // Virtual because Release deletes through this class, and the derived object's members must go
    // too.
    virtual ~TDelegating();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override;
    // The increment and the value returned are one atomic step, so calls from several threads each
    // get their own count.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;

    // Readers call IAccessible's methods directly; nothing here is scripted.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    // In keeping with GetTypeInfoCount, which reports no type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

// Two statements, so it fits only as the whole body of a method, where the caller's semicolon ends
// the second. The first return must come before standard_ is touched, for that object speaks for a
// window that may no longer exist.
#define TALVANE_HAND_ON(call)                                                                      \
    if (!Form()) return RPC_E_DISCONNECTED;                                                        \
    return standard_ ? standard_->call : DISP_E_MEMBERNOTFOUND

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        TALVANE_HAND_ON(get_accParent(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        TALVANE_HAND_ON(get_accChildCount(count));
    }
    // A child object handed out here is the system's own, not wrapped, so calls on it do not pass
    // through the check of Form().
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        TALVANE_HAND_ON(get_accChild(child, out));
    }
    // Overrides come back here for the children they do not answer for, and so still get the
    // disconnected check.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accName(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accValue(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accDescription(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        TALVANE_HAND_ON(get_accRole(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        TALVANE_HAND_ON(get_accState(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accHelp(child, out));
    }
    // The commas stand inside the call's parentheses, so the macro takes it all as one argument.
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        TALVANE_HAND_ON(get_accHelpTopic(file, child, topic));
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accKeyboardShortcut(child, out));
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        TALVANE_HAND_ON(get_accFocus(out));
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        TALVANE_HAND_ON(get_accSelection(out));
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        TALVANE_HAND_ON(get_accDefaultAction(child, out));
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        TALVANE_HAND_ON(accSelect(flags, child));
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        TALVANE_HAND_ON(accLocation(left, top, width, height, child));
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        TALVANE_HAND_ON(accNavigate(direction, start, end));
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override {
        TALVANE_HAND_ON(accHitTest(x, y, out));
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        TALVANE_HAND_ON(accDoDefaultAction(child));
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        TALVANE_HAND_ON(put_accName(child, name));
    }
    // TControlObject sends a list's value here, and that of any inner part; an entry's own text it
    // sets itself.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        TALVANE_HAND_ON(put_accValue(child, value));
    }
#undef TALVANE_HAND_ON

protected:
    // Null once the window is gone.
    TWinForm* Form() const {
        // Asked anew in each call and not stored, since it can turn null between two calls of a
        // reader.
        return windowRef_->Form;
    }

    // A text answer: S_FALSE and no string for an empty one.
    static HRESULT Text(std::wstring_view text, BSTR* out);
    // For UTF-8 texts: widened, then answered by the overload above, with the same results for
    // empty text and a null out.
    static HRESULT Text(std::string_view utf8, BSTR* out);
    // The caller must have checked out for null.
    static void SetLong(VARIANT* out, LONG value);
    static LONG RoleOf(TRole role);

private:
    // Shared ownership keeps the small struct alive for as long as a reader holds an object, even
    // after the window's side has let go of it.
    std::shared_ptr<TAccessibility::TWindowRef> windowRef_;
    // One reference is owned here and released in the destructor; null where the system gave no
    // object.
    IAccessible* standard_;
    // Starts at 1, the creator's own reference: whoever makes the object must pass that on or
    // release it, or the object never goes away.
    std::atomic<ULONG> references_{1};
};
#pragma GCC diagnostic pop

} // namespace talvane::win32
