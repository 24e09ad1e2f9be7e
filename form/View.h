// What a front end does for the window's logic (UFrmMain.h): it shows what
// it is told on the controls it built from the component table. It decides
// nothing: every call says what to show, never whether to. The desktop's
// services (boxes, browser, clock, locale) are Desktop.h's.
#pragma once

#include "form/Card.h"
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

    // Gives a tab stop (TComponent::TabOrder) the keyboard focus. The front
    // end reports the move back (TForm1::Focused), as any other.
    virtual void Focus(TComponentId component) = 0;

    // Whether a label that acts (a link, the date of death) is one now: one
    // that is not offered takes no focus, no click of the keyboard, and is
    // read as no link and no stop. Labels start offered.
    virtual void SetOffered(TComponentId label, bool offered) = 0;

    // Shows or hides a label's hint for the keyboard or a tap, beside the
    // label, until told otherwise; the hint the pointer's rest shows is the
    // platform's own.
    virtual void ShowHint(TComponentId label, bool shown) = 0;

    // A picture button shows this picture from its next repaint on.
    virtual void ShowPicture(TComponentId button, TPicture picture) = 0;

    // Tells assistive technology the text once, politely (after what it is
    // saying), without moving the focus. What the platform's reader hears
    // of each component is TForm1::Reading.
    virtual void Announce(const std::string& text) = 0;

    // Takes the last announcement back, once the results it told of are
    // gone: a reader walking the window finds no stale text in its place.
    virtual void WithdrawAnnouncement() = 0;

    // Brings these results into view, as many as the view holds, where
    // it can be moved at all (a page on a small screen); a desktop window
    // shows them all.
    virtual void Reveal(const std::vector<TComponentId>& results) = 0;

    // The card of the last calculation, or none (nullptr): after each
    // calculation that shows results, and when a reset or a calculation
    // without results leaves none. Where the card shows beside the window
    // (a page, under it, with its actions) it shows this one, or goes; an
    // open card window shows it, or closes. Its arrival is not announced:
    // the results were. The card lives until the next call.
    virtual void ShowCard(const TCard* /*card*/) {}
};

} // namespace talvane
