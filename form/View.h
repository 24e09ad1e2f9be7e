// What a front end does for the window's logic (UFrmMain.h): it shows what
// it is told on the controls it built from the component table. It decides
// nothing: every call says what to show, never whether to. The desktop's
// services (boxes, browser, clock, locale) are Desktop.h's.
#pragma once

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
};

} // namespace talvane
