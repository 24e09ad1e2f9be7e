// What the window asks of the desktop it runs on: its two modal boxes, the
// browser, the clock, the user's decimal separator, and what the card's
// actions need (the clipboard, a save and a print dialog, sharing, the
// card window). A front end implements it once, beside its view (View.h);
// the tests use one recording desktop for the form and every front end.
#pragma once

#include "engine/DateValue.h"
#include "form/Card.h"

#include <functional>
#include <string>

namespace talvane {

// How an action on the card ended (Actions.h): done, done for the text
// only (a clipboard that takes no picture), cancelled by the user (or not
// offered by this front end), or failed.
enum class TActionEnd { Done, TextOnly, Cancelled, Failed };
struct TActionResult {
    TActionEnd End = TActionEnd::Cancelled;
    std::string Folder{}; // a failed save: the folder it could not write in
};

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

    // --- The card's actions -------------------------------------------------------------------
    // Each calls its ended once, with how it ended: before it returns where
    // the platform's dialog blocks, or later (a browser's promise). The
    // card is the form's and lives at least until then: nothing else runs
    // meanwhile. The defaults do nothing and end Cancelled, for a front end
    // that offers none.
    using TEnded = std::function<void(TActionResult)>;

    // Puts the text (lines joined by "\n") and the card's picture (a PNG,
    // and the platform's own bitmap) on the clipboard. A clipboard another
    // program holds, or a browser's refusal, is tried once more; then the
    // text alone where that goes (TextOnly), else Failed.
    virtual void CopyCard(const std::string& /*text*/, const TCard& /*card*/, TEnded ended) {
        ended({});
    }

    // Saves the card as a PNG through the platform's save dialog, which
    // suggests fileName in the user's Pictures folder. The PNG is written to
    // a temporary file in the chosen folder and renamed over the chosen
    // name, so no partial file is left: Done; Cancelled where the dialog was
    // closed (nothing written); Failed with the folder, the temporary file
    // removed (a folder that cannot be written, a full disk, a file in use).
    // A page hands the PNG to the browser's downloads under fileName: Done.
    virtual void SaveCard(const TCard& /*card*/, const std::string& /*fileName*/, TEnded ended) {
        ended({});
    }

    // Prints the card fitted on one A4 page through the platform's print
    // dialog; a fault there (no printer) is the platform's own message.
    virtual void PrintCard(const TCard& /*card*/, TEnded ended) { ended({}); }

    // Whether the platform hands a picture file to another application (a
    // browser's Web Share with files), and doing it under fileName: Done,
    // Cancelled where the user closed the share, Failed.
    virtual bool CanShareCard() const { return false; }
    virtual void ShareCard(const TCard& /*card*/, const std::string& /*fileName*/, TEnded ended) {
        ended({});
    }

    // The card window (CardWindow.h), owned by the window: opens it showing
    // the card, the focus on its first stop, or brings it forward where it
    // is open; and closes it where it is open. An open one shows a new card
    // or closes with none as the view is told (TView::ShowCard).
    virtual void OpenCardWindow(const TCard& /*card*/) {}
    virtual void CloseCardWindow() {}
};

} // namespace talvane
