/*
 * Keeps the newest announcement, then tries two routes in order: Notified raises a UI Automation
 * notification through functions looked up by name at run time, and when it returns false Announce
 * marks the live region polite and fires the change event for it. The text is stored before either
 * route starts, since Notified sends it from there and Text() gives it out as the region's name.
 * With OLE not initialised neither route runs and the text is only kept.
 */
#include "win32/WinAnnouncer.h"

#include "win32/WinAccessible.h"
#include "win32/WinLibraries.h"
#include "win32/WinOle.h"

#include <oleacc.h>

namespace talvane::win32 {
namespace {

// UI Automation's, as uiautomationcoreapi.h declares them from Windows 10
// 1709 on (the cross-compiler's headers predate the notification).
struct IRawElementProviderSimple;
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingMostRecent = 3;
using TUiaClientsAreListening = BOOL(WINAPI*)();
using TUiaHostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using TUiaRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR,
                                                    BSTR);

// UI Automation's LiveSetting property, and its polite value.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 on; the build targets Windows 7,
// which ignores it.
constexpr DWORD kLiveRegionChanged = 0x8019;

// A BSTR of a wide text, freed with the object.
class TBstr {
public:
    explicit TBstr(std::wstring_view text)
        : text_(Ole().SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    // A copy would free the same string twice.
    TBstr(const TBstr&) = delete;
    TBstr& operator=(const TBstr&) = delete;
    ~TBstr() { Ole().SysFreeString(text_); }
    BSTR Get() const { return text_; }

private:
    BSTR text_;
};

} // namespace

void TAnnouncer::Announce(HWND window, std::wstring text) {
    text_ = std::move(text);
    // The strings and the property service both come from OLE.
    if (!Ole().Initialised()) return;
    if (Notified(window)) return;
    MarkPolite(window);
    NotifyWinEvent(kLiveRegionChanged, window, OBJID_CLIENT, TAccessibility::kAnnouncementChildId);
}

bool TAnnouncer::Notified(HWND window) const {
    const wchar_t* const library = L"uiautomationcore.dll";
    const auto listening =
        SystemFunction<TUiaClientsAreListening>(library, "UiaClientsAreListening");
    const auto host = SystemFunction<TUiaHostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
    const auto raise =
        SystemFunction<TUiaRaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
    // The client check comes last, once all three pointers are known to be there.
    if (!listening || !host || !raise || !listening()) return false;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(host(window, &provider)) || !provider) return false;
    const TBstr text(text_), activity(L"Talvane.Results");
    const HRESULT raised = raise(provider, kNotificationKindActionCompleted,
                                 kNotificationProcessingMostRecent, text.Get(), activity.Get());
    // The provider's type is only declared here, so Release is reached through IUnknown, with
    // which every COM interface begins. The reference is given up whatever raise answered.
    reinterpret_cast<IUnknown*>(provider)->Release();
    // S_FALSE would pass SUCCEEDED, so the comparison is exact: anything but S_OK sends Announce
    // to the live region.
    return raised == S_OK;
}

// Once: UI Automation's bridge reads the element's LiveSetting from here.
void TAnnouncer::MarkPolite(HWND window) {
    // One flag for the announcer, not one per window: Announce is expected to get the same window
    // each time.
    if (polite_) return;
    IAccPropServices* services = nullptr;
    if (FAILED(Ole().CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IAccPropServices, reinterpret_cast<void**>(&services))) ||
        !services)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    // A failure leaves the flag false, so the next announcement by this route tries again.
    polite_ = SUCCEEDED(services->SetHwndProp(
        window, static_cast<DWORD>(OBJID_CLIENT),
        static_cast<DWORD>(TAccessibility::kAnnouncementChildId), kLiveSettingProperty, polite));
    services->Release();
}

} // namespace talvane::win32
