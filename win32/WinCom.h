// An interface pointer released with its holder, for the COM objects the
// card's actions make and drop within one call (the save dialog, WIC's
// encoder, the shell's items). COM itself is WinOle.h's.
#pragma once

#include <unknwn.h>

namespace talvane::win32 {

template <class TInterface> class TComPtr {
public:
    TComPtr() = default;
    TComPtr(const TComPtr&) = delete;
    TComPtr& operator=(const TComPtr&) = delete;
    ~TComPtr() { Reset(); }

    TInterface* operator->() const { return pointer_; }
    TInterface* Get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    // Where a call hands one out, the one held before released.
    TInterface** Out() {
        Reset();
        return &pointer_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }

private:
    void Reset() {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }

    TInterface* pointer_ = nullptr;
};

} // namespace talvane::win32
