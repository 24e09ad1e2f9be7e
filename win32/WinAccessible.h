// What a screen reader reads of the window, through MSAA (IAccessible),
// which Windows screen readers and UI Automation's bridge ask for with
// WM_GETOBJECT. The window's client object has the components as children
// in the table's reading order: the painted ones (labels, results, links,
// the picture buttons) as elements of its own, named, described and given
// their role from the table; the lists and entries as objects of their own
// that take the system's for everything but their name, description, role
// and value. A picture button's default action is a press, as a left click
// would make it; it still takes no keyboard focus.
//
// Nothing here is loaded or made before a screen reader first asks: COM and
// the accessibility library load then. Objects handed out outlive the
// window safely: they answer "disconnected" once it is gone.
#pragma once

#include "form/Components.h"

#include <memory>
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

    // The child id under which the window's client object shows a painted
    // component (for NotifyWinEvent); 0 for a list, an entry or a component
    // nobody reads.
    static LONG ChildIdOf(TComponentId component);

    struct TLink; // what the objects reach the window through

private:
    std::shared_ptr<TLink> link_;
};

} // namespace talvane::win32
