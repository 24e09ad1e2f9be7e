// What the window announces (TView::Announce), told to Windows' screen
// readers without moving the focus. Where a UI Automation client listens
// (NVDA, JAWS and Narrator are ones) and the system raises notifications
// (Windows 10 1709 on), a UI Automation notification on the window's own
// provider, polite: only the most recent is said. Otherwise the window's
// live region: a polite element of the window's object (WinAccessible.h),
// named by the text and reported changed with EVENT_OBJECT_LIVEREGIONCHANGED,
// which MSAA hooks hear and UI Automation's bridge passes on. One or the
// other, never both: a reader that heard both would say it twice.
// UI Automation is loaded with the first announcement.
#pragma once

#include <string>
#include <windows.h>

namespace talvane::win32 {

class TAnnouncer {
public:
    void Announce(HWND window, std::wstring text);
    // The live region named by nothing, said to nobody: the results it
    // told of are gone.
    void Withdraw() { text_.clear(); }
    // The live region's name: the last announcement, until withdrawn.
    const std::wstring& Text() const { return text_; }

private:
    bool Notified(HWND window) const;
    void MarkPolite(HWND window);

    std::wstring text_;
    bool polite_ = false; // the live region marked polite
};

} // namespace talvane::win32
