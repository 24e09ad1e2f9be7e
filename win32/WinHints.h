// The labels' hints: one tooltip control over the window and one tool for
// each label that has a hint, covering the label's current rectangle, for
// the pointer's rest; and one that shows a label's hint below it for the
// keyboard or a tap until taken away. Lines break at "\n". An empty hint
// shows nothing. Which hint, and when it
// changes, is the form's; the label's rectangle is the canvas's. The window
// makes it with the first hint (the common controls load then); it throws
// std::runtime_error where the system has no tooltip control.
#pragma once

#include "form/Components.h"

#include <array>
#include <optional>
#include <string>
#include <windows.h>

namespace talvane::win32 {

class THints {
public:
    THints(HWND window, HFONT font);
    THints(const THints&) = delete;
    THints& operator=(const THints&) = delete;

    void Set(TComponentId label, std::wstring hint, const RECT& rect);
    // The label's rectangle changed with its caption or the density.
    void Move(TComponentId label, const RECT& rect);
    void SetFont(HFONT font);
    // Shows the label's hint below rect (client coordinates), or hides it.
    void Show(TComponentId label, bool shown, const RECT& rect);
    std::optional<TComponentId> Shown() const { return shown_; }

    const std::wstring& HintOf(TComponentId label) const {
        return texts_[static_cast<std::size_t>(label)];
    }

private:
    HWND window_;
    HWND tooltip_;
    std::array<std::wstring, kComponentCount> texts_;
    bool tracking_ = false; // the shown hint's tool is added
    std::optional<TComponentId> shown_;
};

} // namespace talvane::win32
