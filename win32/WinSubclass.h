// The base of the program's layers over a control the system's class
// draws (an EDIT, a COMBOBOX), the shape of TWindow for a window it did
// not create: attached, the layer sees each of the control's messages in
// its HandleMessage, and Default hands a message on to the layer below it,
// the last to the control's own procedure. A control may carry several;
// the one attached last sees a message first. A layer comes off when it is
// destroyed, the control's own procedure back once none is left; all of
// them when the control is destroyed. The control's GWLP_USERDATA is
// theirs, as it is for the windows the program creates.
#pragma once

#include <windows.h>

namespace talvane::win32 {

class TSubclass {
public:
    TSubclass(const TSubclass&) = delete;
    TSubclass& operator=(const TSubclass&) = delete;

    // Over whatever layers the control has; once, on a control the program
    // made. Throws std::runtime_error where the system refuses.
    void Attach(HWND control);
    // Null before Attach and once the control is destroyed.
    HWND Control() const { return control_; }

protected:
    TSubclass() = default;
    virtual ~TSubclass();

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    HWND control_ = nullptr;
    TSubclass* below_ = nullptr; // the layer attached before this one
    WNDPROC original_ = nullptr; // the control's own procedure
};

} // namespace talvane::win32
