#include "win32/WinAccessible.h"

#include "win32/WinForm.h"
#include "win32/WinLibraries.h"
#include "win32/WinText.h"

#include <algorithm>
#include <atomic>
#include <oleacc.h>
#include <optional>
#include <string>

namespace talvane::win32 {

struct TAccessibility::TLink {
    TWinForm* Form; // null once the window is gone
};

namespace {

// The functions of COM and the accessibility library, loaded with the
// first question.
struct TOle {
    using TCoInitializeEx = HRESULT(WINAPI*)(LPVOID, DWORD);
    using TLresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using TCreateStdAccessibleObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using TAccessibleObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    using TSysAllocStringLen = BSTR(WINAPI*)(const OLECHAR*, UINT);

    TCoInitializeEx CoInitializeEx =
        SystemFunction<TCoInitializeEx>(L"ole32.dll", "CoInitializeEx");
    TLresultFromObject LresultFromObject =
        SystemFunction<TLresultFromObject>(L"oleacc.dll", "LresultFromObject");
    TCreateStdAccessibleObject CreateStdAccessibleObject =
        SystemFunction<TCreateStdAccessibleObject>(L"oleacc.dll", "CreateStdAccessibleObject");
    TAccessibleObjectFromWindow AccessibleObjectFromWindow =
        SystemFunction<TAccessibleObjectFromWindow>(L"oleacc.dll", "AccessibleObjectFromWindow");
    TSysAllocStringLen SysAllocStringLen =
        SystemFunction<TSysAllocStringLen>(L"oleaut32.dll", "SysAllocStringLen");

    bool Complete() const {
        return CoInitializeEx && LresultFromObject && CreateStdAccessibleObject &&
               AccessibleObjectFromWindow && SysAllocStringLen;
    }
};

const TOle& Ole() {
    static const TOle ole;
    return ole;
}

HRESULT Text(std::wstring_view text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = Ole().SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Text(std::string_view utf8, BSTR* out) {
    return Text(std::wstring_view(Widen(utf8)), out);
}

void SetLong(VARIANT* out, LONG value) {
    out->vt = VT_I4;
    out->lVal = value;
}

// The components a reader meets, by child id (1 on).
std::optional<TComponentId> ComponentOf(LONG childId) {
    if (childId < 1 || childId > static_cast<LONG>(kReadingOrder.size())) return std::nullopt;
    return kReadingOrder[static_cast<std::size_t>(childId - 1)];
}

bool IsControl(TComponentId id) {
    const TKind kind = Component(id).Kind;
    return kind == TKind::ComboBox || kind == TKind::Edit;
}

// A label that acts but shows no text is no link and no stop: not read.
bool Withheld(TWinForm& form, TComponentId id) {
    return Component(id).TabOrder >= 0 && !form.Form().IsTabStop(id);
}

LONG RoleOf(TRole role) {
    switch (role) {
    case TRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case TRole::ComboBox: return ROLE_SYSTEM_COMBOBOX;
    case TRole::EditableText: return ROLE_SYSTEM_TEXT;
    case TRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TRole::Link: return ROLE_SYSTEM_LINK;
    case TRole::None: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

// IUnknown and IDispatch for an IAccessible, and every IAccessible call
// handed on to the system's own object for the same window; the objects
// below answer what the table says.
class TDelegating : public IAccessible {
public:
    TDelegating(std::shared_ptr<TAccessibility::TLink> link, IAccessible* standard)
        : link_(std::move(link)), standard_(standard) {}
    virtual ~TDelegating() {
        if (standard_) standard_->Release();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // Readers call IAccessible's methods directly; nothing here is scripted.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

#define TALVANE_HAND_ON(call)                                                                      \
    if (!Form()) return RPC_E_DISCONNECTED;                                                        \
    return standard_ ? standard_->call : DISP_E_MEMBERNOTFOUND

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        TALVANE_HAND_ON(get_accParent(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        TALVANE_HAND_ON(get_accChildCount(count));
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        TALVANE_HAND_ON(get_accChild(child, out));
    }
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
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        TALVANE_HAND_ON(put_accValue(child, value));
    }
#undef TALVANE_HAND_ON

protected:
    TWinForm* Form() const {
        return link_->Form;
    }
    IAccessible* Standard() const {
        return standard_;
    }

    // The object of a list or entry, as the system hands it out (it asks the control).
    static HRESULT ObjectOf(HWND control, IDispatch** out) {
        return Ole().AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                __uuidof(IDispatch), reinterpret_cast<void**>(out));
    }

private:
    std::shared_ptr<TAccessibility::TLink> link_;
    IAccessible* standard_;
    std::atomic<ULONG> references_{1};
};

// A list or an entry: the system's object, named and described by the
// table, its value the selected item or the whole text.
class TControlObject final : public TDelegating {
public:
    TControlObject(std::shared_ptr<TAccessibility::TLink> link, IAccessible* standard,
                   TComponentId id)
        : TDelegating(std::move(link), standard), id_(id) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return TDelegating::get_accName(child, out);
        return Form() ? Text(Component(id_).AccessibleName, out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return TDelegating::get_accDescription(child, out);
        return Form() ? Text(Component(id_).AccessibleDescription, out) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        if (!IsSelf(child)) return TDelegating::get_accRole(child, out);
        if (!out) return E_INVALIDARG;
        SetLong(out, RoleOf(Component(id_).Role));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return TDelegating::get_accValue(child, out);
        if (!Form()) return RPC_E_DISCONNECTED;
        if (Component(id_).Kind == TKind::Edit) return Text(Form()->Entry(id_).Text(), out);
        const auto& list = Form()->Form().List(id_);
        const bool chosen =
            list.ItemIndex >= 0 && list.ItemIndex < static_cast<int>(list.Items.size());
        return Text(chosen ? list.Items[static_cast<std::size_t>(list.ItemIndex)] : std::string(),
                    out);
    }
    // An entry's text as the user would type it; a list's value is picked.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        if (!IsSelf(child) || Component(id_).Kind != TKind::Edit)
            return TDelegating::put_accValue(child, value);
        if (!Form()) return RPC_E_DISCONNECTED;
        Form()->Entry(id_).SetText(value ? std::wstring(value) : std::wstring());
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Form()->Control(id_), OBJID_CLIENT, CHILDID_SELF);
        return S_OK;
    }

private:
    static bool IsSelf(const VARIANT& child) {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }

    TComponentId id_;
};

// The window's client area: the painted components as its own elements,
// the lists and entries as the objects they answer with.
class TWindowObject final : public TDelegating {
public:
    using TDelegating::TDelegating;

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_INVALIDARG;
        *count = static_cast<LONG>(kReadingOrder.size());
        return Form() ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!out) return E_INVALIDARG;
        *out = nullptr;
        const auto id = Child(child);
        if (!id) return E_INVALIDARG;
        if (!Form()) return RPC_E_DISCONNECTED;
        return IsControl(*id) ? ObjectOf(Form()->Control(*id), out) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accName(child, out);
        if (!Form()) return RPC_E_DISCONNECTED;
        const TComponent& c = Component(*id);
        if (!c.AccessibleName.empty()) return Text(c.AccessibleName, out);
        return Text(std::wstring_view(Form()->Canvas().CaptionOf(*id)), out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accDescription(child, out);
        if (!Form()) return RPC_E_DISCONNECTED;
        return Text(DescriptionWithHint(Component(*id), Narrow(Form()->HintOf(*id))), out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accValue(child, out);
        if (out) *out = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accRole(child, out);
        if (!out) return E_INVALIDARG;
        if (!Form()) return RPC_E_DISCONNECTED;
        SetLong(out, RoleOf(Withheld(*Form(), *id) ? TRole::StaticText : Component(*id).Role));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accState(child, out);
        if (!out) return E_INVALIDARG;
        if (!Form()) return RPC_E_DISCONNECTED;
        const TRole role = Component(*id).Role;
        LONG state = 0;
        if (role == TRole::StaticText) state |= STATE_SYSTEM_READONLY;
        if (role == TRole::Link) state |= STATE_SYSTEM_LINKED;
        // While a click's request runs, its box open, nothing else can be pressed.
        if ((role == TRole::Link || role == TRole::PushButton) && Form()->Form().Busy())
            state |= STATE_SYSTEM_UNAVAILABLE;
        if (Form()->Form().IsTabStop(*id)) state |= STATE_SYSTEM_FOCUSABLE;
        if (Form()->FocusedComponent() == *id && GetFocus() == Form()->Window())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(Form()->Window()) || Withheld(*Form(), *id))
            state = (state & ~STATE_SYSTEM_LINKED) | STATE_SYSTEM_INVISIBLE;
        SetLong(out, state);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        const auto id = Child(child);
        if (!id) return TDelegating::get_accDefaultAction(child, out);
        if (!Form()) return RPC_E_DISCONNECTED;
        if (Withheld(*Form(), *id)) return Text(std::wstring_view(), out);
        switch (Component(*id).Role) {
        case TRole::PushButton: return Text(kPressActionName, out);
        case TRole::Link: return Text(kJumpActionName, out);
        default: return Text(std::wstring_view(), out);
        }
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        if (!out) return E_INVALIDARG;
        out->vt = VT_EMPTY;
        if (!Form()) return RPC_E_DISCONNECTED;
        HWND focus = GetFocus();
        for (const TComponentId id : kControlOrder)
            if (Form()->Control(id) == focus) {
                IDispatch* object = nullptr;
                if (FAILED(ObjectOf(focus, &object))) return S_FALSE;
                out->vt = VT_DISPATCH;
                out->pdispVal = object;
                return S_OK;
            }
        if (focus != Form()->Window()) return S_FALSE;
        const auto painted = Form()->FocusedComponent();
        SetLong(out, painted ? TAccessibility::ChildIdOf(*painted) : CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        const auto id = Child(child);
        if (!id) return TDelegating::accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height) return E_INVALIDARG;
        if (!Form()) return RPC_E_DISCONNECTED;
        RECT rect = Form()->Canvas().RectOf(*id);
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
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_INVALIDARG;
        end->vt = VT_EMPTY;
        if (!Form()) return RPC_E_DISCONNECTED;
        const LONG count = static_cast<LONG>(kReadingOrder.size());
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
        return Element(to, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override {
        if (!out) return E_INVALIDARG;
        out->vt = VT_EMPTY;
        if (!Form()) return RPC_E_DISCONNECTED;
        HWND window = Form()->Window();
        POINT point{x, y};
        ScreenToClient(window, &point);
        RECT client;
        GetClientRect(window, &client);
        if (!PtInRect(&client, point)) return S_FALSE;
        HWND below = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
        if (below && below != window) {
            for (LONG i = 0; i < static_cast<LONG>(kReadingOrder.size()); ++i)
                if (Form()->Control(kReadingOrder[static_cast<std::size_t>(i)]) == below)
                    return Element(i + 1, out);
        }
        const auto hit = Form()->Canvas().HitTest(point);
        const LONG id = hit ? TAccessibility::ChildIdOf(*hit) : 0;
        SetLong(out, id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const auto id = Child(child);
        if (!id) return TDelegating::accDoDefaultAction(child);
        if (!Form()) return RPC_E_DISCONNECTED;
        const TRole role = Component(*id).Role;
        if ((role != TRole::PushButton && role != TRole::Link) || Withheld(*Form(), *id))
            return DISP_E_MEMBERNOTFOUND;
        // Later, from the message loop: the request may open a modal box, and
        // the reader must not wait for it to close.
        Form()->PressLater(*id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        const auto id = Child(child);
        if (!id) return TDelegating::accSelect(flags, child);
        if (!Form()) return RPC_E_DISCONNECTED;
        if (!Form()->Form().IsTabStop(*id) || !(flags & SELFLAG_TAKEFOCUS))
            return DISP_E_MEMBERNOTFOUND;
        Form()->Focus(*id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        const auto id = Child(child);
        if (!id) return TDelegating::put_accValue(child, value);
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // The component of a child id; none for the window itself.
    static std::optional<TComponentId> Child(const VARIANT& child) {
        if (child.vt != VT_I4 || child.lVal == CHILDID_SELF) return std::nullopt;
        return ComponentOf(child.lVal);
    }

    // A child as navigation and hit testing hand it out: a list or an
    // entry as its object, the others by id.
    HRESULT Element(LONG childId, VARIANT* out) const {
        const auto id = ComponentOf(childId);
        if (!id) return S_FALSE;
        if (IsControl(*id)) {
            IDispatch* object = nullptr;
            const HRESULT result = ObjectOf(Form()->Control(*id), &object);
            if (FAILED(result)) return result;
            out->vt = VT_DISPATCH;
            out->pdispVal = object;
            return S_OK;
        }
        SetLong(out, childId);
        return S_OK;
    }
};

} // namespace

TAccessibility::TAccessibility(TWinForm& form) : link_(std::make_shared<TLink>(TLink{&form})) {}

TAccessibility::~TAccessibility() {
    link_->Form = nullptr;
}

LONG TAccessibility::ChildIdOf(TComponentId component) {
    if (IsControl(component)) return 0;
    const auto found = std::find(kReadingOrder.begin(), kReadingOrder.end(), component);
    return found == kReadingOrder.end() ? 0 : static_cast<LONG>(found - kReadingOrder.begin()) + 1;
}

LRESULT TAccessibility::Answer(HWND window, WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT) || !link_->Form) return 0;
    const TOle& ole = Ole();
    if (!ole.Complete()) return 0;
    // The objects are handed out through COM: in this thread's apartment.
    static const bool initialised =
        SUCCEEDED(ole.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)initialised;
    IAccessible* standard = nullptr;
    ole.CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(&standard));
    TDelegating* object = nullptr;
    TWinForm& form = *link_->Form;
    if (window == form.Window()) {
        object = new TWindowObject(link_, standard);
    } else {
        for (const TComponentId id : kControlOrder)
            if (form.Control(id) == window) object = new TControlObject(link_, standard, id);
    }
    if (!object) {
        if (standard) standard->Release();
        return 0;
    }
    const LRESULT answer = ole.LresultFromObject(__uuidof(IAccessible), flags, object);
    object->Release(); // the answer holds its own reference
    return answer;
}

} // namespace talvane::win32
