// What a screen reader reads of the window, through MSAA (IAccessible),
// which Windows screen readers and UI Automation's bridge ask for with
// WM_GETOBJECT: this answers it for the window and, through a layer over
// each list and entry, for them, with the objects of WinWindowObject.h and
// WinControlObject.h. No library is loaded and no object made before a
// reader first asks.
#pragma once

#include "form/Components.h"
#include "form/Readers.h"

#include <memory>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

class TWinForm;

class TAccessibility {
public:
    explicit TAccessibility(TWinForm& form);
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;
    ~TAccessibility();

    // The answer to WM_GETOBJECT sent to the window or to one of its lists
    // and entries; 0 leaves it to the system.
    LRESULT Answer(HWND window, WPARAM flags, LPARAM objectId);
    // Answers WM_GETOBJECT sent to a list or entry from now on, before
    // whatever handles its messages already. Throws std::runtime_error
    // where the system refuses.
    void AnswerFor(HWND control);

    // The child id under which the window's client object shows a painted
    // component (for NotifyWinEvent); 0 for a list, an entry or a component
    // nobody reads.
    static LONG ChildIdOf(TComponentId component);
    // The child id of the window's live region, where the system has no
    // UI Automation notifications (WinAnnouncer.h): past every component's.
    static constexpr LONG kAnnouncementChildId = static_cast<LONG>(kReadingOrder.size()) + 1;

    // What the objects handed out reach the window through: they may
    // outlive it, and answer "disconnected" once it is gone.
    struct TWindowRef {
        TWinForm* Form; // null once the window is gone
    };

private:
    class TControlQuestions;

    std::shared_ptr<TWindowRef> windowRef_;
    std::vector<std::unique_ptr<TControlQuestions>> controls_;
};

} // namespace talvane::win32
