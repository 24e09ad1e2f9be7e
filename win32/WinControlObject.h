// The MSAA object of a list or an entry: the system's own object for the
// control, but named, described, given its role and its value by the form
// (the list's picked item, the entry's whole text, however little of it
// the control shows); a reader may set an entry's as if typed.
#pragma once

#include "win32/WinDelegating.h"

namespace talvane::win32 {

class TControlObject final : public TDelegating {
public:
    TControlObject(std::shared_ptr<TAccessibility::TWindowRef> windowRef, IAccessible* standard,
                   TComponentId id)
        : TDelegating(std::move(windowRef), standard), id_(id) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    TComponentId id_;
};

} // namespace talvane::win32
