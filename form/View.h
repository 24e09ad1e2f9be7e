// What a front end does for the window's logic (UFrmMain.h): it shows what
// it is told on the controls it built from the component table, and asks
// the platform for boxes, the browser, the clock and the locale. It decides
// nothing: every call says what to show, never whether to.
#pragma once

#include "engine/DateValue.h"
#include "form/Components.h"

#include <string>
#include <vector>

namespace talvane {

class TView {
public:
    virtual ~TView() = default;

    // A label's text (auto-sized labels take the size of the new text) and
    // the hint shown while the pointer rests on it.
    virtual void SetCaption(TComponentId label, const std::string& caption) = 0;
    virtual void SetHint(TComponentId label, const std::string& hint) = 0;

    // Empties a list, fills it with items and selects one. Not a user's
    // pick: the front end reports none for it.
    virtual void SetItems(TComponentId list, const std::vector<std::string>& items,
                          int selected) = 0;

    // An entry's text as the user left it (UTF-8), and emptying it.
    virtual std::string EntryText(TComponentId entry) const = 0;
    virtual void ClearEntry(TComponentId entry) = 0;
    virtual void SelectAll(TComponentId entry) = 0;

    // Gives a list or an entry the keyboard focus.
    virtual void Focus(TComponentId control) = 0;

    // A picture button shows this picture from its next repaint on.
    virtual void ShowPicture(TComponentId button, TPicture picture) = 0;

    // The modal warning box of a rejected entry: owned by the window, titled
    // "Talvane", the warning icon and one OK button. Returns once closed.
    virtual void ShowWarning(const std::string& text) = 0;

    // The application's error box: the text as given, the application title,
    // the error icon and one OK button; every window of the program disabled
    // while it is open. Returns once closed.
    virtual void ShowError(const std::string& text) = 0;

    // Hands a web address to the desktop's browser; a failure stays silent.
    virtual void OpenAddress(const std::string& address) = 0;

    // The local date and time, to the millisecond.
    virtual TLocalTime Now() const = 0;

    // The user's decimal separator: one character, never empty.
    virtual std::string DecimalSeparator() const = 0;
};

} // namespace talvane
