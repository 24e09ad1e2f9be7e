#include "win32/WinAccessible.h"

#include "win32/WinControlObject.h"
#include "win32/WinForm.h"
#include "win32/WinOle.h"
#include "win32/WinSubclass.h"
#include "win32/WinWindowObject.h"

namespace talvane::win32 {

// A list or entry asked for its object: the form's to answer, not the control's.
class TAccessibility::TControlQuestions final : public TSubclass {
public:
    explicit TControlQuestions(TAccessibility& accessibility) : accessibility_(accessibility) {}

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETOBJECT)
            if (const LRESULT answer = accessibility_.Answer(Control(), wParam, lParam))
                return answer;
        return Default(message, wParam, lParam);
    }

    TAccessibility& accessibility_;
};

TAccessibility::TAccessibility(TWinForm& form)
    : windowRef_(std::make_shared<TWindowRef>(TWindowRef{&form})) {}

TAccessibility::~TAccessibility() {
    // A client may hold an object longer than the form lives; the null in the shared reference
    // marks the form as gone.
    windowRef_->Form = nullptr;
}

void TAccessibility::AnswerFor(HWND control) {
    controls_.push_back(std::make_unique<TControlQuestions>(*this));
    controls_.back()->Attach(control);
}

LRESULT TAccessibility::Answer(HWND window, WPARAM flags, LPARAM objectId) {
    // Only the low 32 bits count: 0xFFFFFFFC matches whether or not it came sign-extended to 64.
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT) || !windowRef_->Form)
        return 0;
    const TOle& ole = Ole();
    // The objects are handed out through COM: in this thread's apartment.
    if (!ole.Complete()) return 0;
    ole.Initialised();
    IAccessible* standard = nullptr;
    ole.CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(&standard));
    TDelegating* object = nullptr;
    TWinForm& form = *windowRef_->Form;
    if (window == form.Window()) {
        object = new TWindowObject(windowRef_, standard);
    } else {
        for (const TComponentId id : kControlOrder)
            if (form.Control(id) == window) object = new TControlObject(windowRef_, standard, id);
    }
    if (!object) {
        // No object was given the standard one, so its reference ends here.
        if (standard) standard->Release();
        return 0;
    }
    const LRESULT answer = ole.LresultFromObject(__uuidof(IAccessible), flags, object);
    object->Release(); // the answer holds its own reference
    return answer;
}

} // namespace talvane::win32
