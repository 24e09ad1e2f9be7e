// The MSAA objects of the card window's components: the system's own
// object for each child window, but the picture is a graphic named by the
// card's text alternative (the page's image has the same), focusable, and
// each button a push button named by its action's accessible name (its
// caption without the ellipsis), pressed by its default action. They
// answer "disconnected" once their window is gone.
#pragma once

#include "form/CardWindow.h"
#include "win32/WinAccessible.h"

#include <memory>
#include <windows.h>

namespace talvane::win32 {

// The answer to WM_GETOBJECT sent to the component's child window; 0
// leaves it to the system. The reference reaches the main window, and so
// the card window, while the card window is there.
LRESULT AnswerForCardComponent(HWND control, WPARAM flags, LPARAM objectId,
                               const std::shared_ptr<TAccessibility::TWindowRef>& windowRef,
                               TCardComponentId id);

} // namespace talvane::win32
