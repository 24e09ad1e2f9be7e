// What the window asks of the desktop it runs on: its two modal boxes, the
// browser, the clock and the user's decimal separator. A front end
// implements it once, beside its view (View.h); the tests use one recording
// desktop for the form and every front end.
#pragma once

#include "engine/DateValue.h"

#include <functional>
#include <string>

namespace talvane {

class TDesktop {
public:
    virtual ~TDesktop() = default;

    // Called once the user has closed a box: before Show… returns where a
    // box blocks until it is closed (a desktop's nested message loop), or
    // later, when a browser's dialog closes. Called once; the form does
    // nothing more for the request until then.
    using TClosed = std::function<void()>;

    // The warning box of a rejected entry: modal to the window and owned by
    // it, titled kWarningBoxTitle, the warning icon and one OK button.
    virtual void ShowWarning(const std::string& text, TClosed closed) = 0;

    // The application's error box: the text as given, the application's
    // title, the error icon and one OK button, owned by the window with
    // every window of the program disabled while it is open.
    virtual void ShowError(const std::string& text, TClosed closed) = 0;

    // Hands a web address to the desktop's browser; a failure stays silent.
    virtual void OpenAddress(const std::string& address) = 0;

    // The local date and time, to the millisecond.
    virtual TLocalTime Now() const = 0;

    // The user's decimal separator: one character, never empty.
    virtual std::string DecimalSeparator() const = 0;

    // Whether the window is one part of a longer tab cycle, as a page is in
    // a browser: Tab past the last stop, or Shift+Tab before the first,
    // then leaves it to the host instead of coming round.
    virtual bool TabLeavesAtEnds() const { return false; }
};

} // namespace talvane
