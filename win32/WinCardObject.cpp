#include "win32/WinCardObject.h"

#include "form/Readers.h"
#include "win32/WinDelegating.h"
#include "win32/WinForm.h"
#include "win32/WinOle.h"

namespace talvane::win32 {
namespace {

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

class TCardObject final : public TDelegating {
public:
    TCardObject(std::shared_ptr<TAccessibility::TWindowRef> windowRef, IAccessible* standard,
                TCardComponentId id)
        : TDelegating(std::move(windowRef), standard), id_(id) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return TDelegating::get_accName(child, out);
        const TCardWindow* window = Shown();
        if (!window) return RPC_E_DISCONNECTED;
        if (IsPicture()) return Text(window->Card().TextAlternative, out);
        return Text(AccessibleNameOf(CardComponent(id_)), out);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        if (!IsSelf(child)) return TDelegating::get_accRole(child, out);
        if (!out) return E_INVALIDARG;
        if (!Shown()) return RPC_E_DISCONNECTED;
        SetLong(out, IsPicture() ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_PUSHBUTTON);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return TDelegating::get_accDefaultAction(child, out);
        if (!Shown()) return RPC_E_DISCONNECTED;
        return Text(IsPicture() ? std::string_view() : kPressActionName, out);
    }

    // Later, from the message loop: the action may open a dialog, and the
    // reader must not wait for it to close.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child)) return TDelegating::accDoDefaultAction(child);
        const TCardWindow* window = Shown();
        if (!window) return RPC_E_DISCONNECTED;
        if (IsPicture()) return DISP_E_MEMBERNOTFOUND;
        PostMessageW(window->Control(id_), BM_CLICK, 0, 0);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        if (!IsSelf(child) || !IsPicture()) return TDelegating::get_accState(child, out);
        if (!out) return E_INVALIDARG;
        const TCardWindow* window = Shown();
        if (!window) return RPC_E_DISCONNECTED;
        HWND picture = window->Control(id_);
        LONG state = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
        if (GetFocus() == picture) state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(picture)) state |= STATE_SYSTEM_INVISIBLE;
        SetLong(out, state);
        return S_OK;
    }

private:
    bool IsPicture() const { return id_ == TCardComponentId::imgCard; }
    const TCardWindow* Shown() const { return Form() ? Form()->CardWindow() : nullptr; }

    TCardComponentId id_;
};

} // namespace

LRESULT AnswerForCardComponent(HWND control, WPARAM flags, LPARAM objectId,
                               const std::shared_ptr<TAccessibility::TWindowRef>& windowRef,
                               TCardComponentId id) {
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT) || !windowRef->Form)
        return 0;
    const TOle& ole = Ole();
    if (!ole.Initialised()) return 0;
    IAccessible* standard = nullptr;
    ole.CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(&standard));
    auto* object = new TCardObject(windowRef, standard, id);
    const LRESULT answer = ole.LresultFromObject(__uuidof(IAccessible), flags, object);
    object->Release(); // the answer holds its own reference
    return answer;
}

} // namespace talvane::win32
