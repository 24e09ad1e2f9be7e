#include "win32/WinSubclass.h"

#include <stdexcept>
#include <utility>

namespace talvane::win32 {
namespace {

// The control's top layer: the one its procedure hands each message to.
TSubclass* TopOf(HWND control) {
    return reinterpret_cast<TSubclass*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

void SetTop(HWND control, const void* layer) {
    SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(layer));
}

} // namespace

void TSubclass::Attach(HWND control) {
    below_ = TopOf(control);
    control_ = control;
    SetTop(control, this);
    if (below_) {
        original_ = below_->original_;
        return;
    }
    original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TSubclass::Procedure)));
    if (!original_) {
        SetTop(control, nullptr);
        control_ = nullptr;
        throw std::runtime_error("the control's messages could not be taken over");
    }
}

// Off the chain wherever it is in it; the last one gives the control its
// own procedure back.
TSubclass::~TSubclass() {
    if (!control_) return;
    auto* const top = TopOf(control_);
    if (top == this) {
        SetTop(control_, below_);
        if (!below_)
            SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        return;
    }
    for (TSubclass* above = top; above; above = above->below_) {
        if (above->below_ == this) {
            above->below_ = below_;
            return;
        }
    }
}

LRESULT TSubclass::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (below_) return below_->HandleMessage(message, wParam, lParam);
    if (!control_) return 0; // destroyed while a message was still being handled
    return CallWindowProcW(original_, control_, message, wParam, lParam);
}

LRESULT CALLBACK TSubclass::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const top = TopOf(control);
    const LRESULT result = top->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) { // the control's last message: every layer is off
        SetTop(control, nullptr);
        for (TSubclass* layer = top; layer; layer = std::exchange(layer->below_, nullptr))
            layer->control_ = nullptr;
    }
    return result;
}

} // namespace talvane::win32
