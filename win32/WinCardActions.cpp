// The card's actions on Windows, as TWinDesktop carries them out: the
// picture painted at the card's own size, encoded once for the clipboard
// or the file; the dialogs owned by the window the user acted in.
#include "win32/WinCardPicture.h"
#include "win32/WinClipboard.h"
#include "win32/WinDesktop.h"
#include "win32/WinPng.h"
#include "win32/WinSaveDialog.h"
#include "win32/WinSaveFile.h"
#include "win32/WinText.h"

#include <optional>
#include <stdexcept>

namespace talvane::win32 {
namespace {

// None where GDI could not paint it: the text still goes.
std::optional<TDib> PictureOf(const TCard& card) {
    try {
        return PaintCard(card, 1);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> PngOf(const std::optional<TDib>& picture) {
    return picture ? EncodePng(*picture) : std::vector<std::uint8_t>();
}

// The window the user acted in: the card window where it is the active one.
HWND DialogOwner(HWND main) {
    HWND active = GetActiveWindow();
    return active && GetWindow(active, GW_OWNER) == main ? active : main;
}

} // namespace

void TWinDesktop::CopyCard(const std::string& text, const TCard& card, TEnded ended) {
    const std::optional<TDib> picture = PictureOf(card);
    const std::vector<std::uint8_t> png = PngOf(picture);
    switch (FillClipboard(owner_, text, picture ? &*picture : nullptr, png)) {
    case TClipboardFill::All: ended({TActionEnd::Done}); return;
    case TClipboardFill::TextOnly: ended({TActionEnd::TextOnly}); return;
    case TClipboardFill::Nothing: ended({TActionEnd::Failed}); return;
    }
}

void TWinDesktop::SaveCard(const TCard& card, const std::string& fileName, TEnded ended) {
    const TSaveChoice choice = AskSavePath(DialogOwner(owner_), Widen(fileName));
    if (choice.End == TSaveChoice::TEnd::Cancelled) {
        ended({TActionEnd::Cancelled});
        return;
    }
    if (choice.End == TSaveChoice::TEnd::Unavailable) {
        ended({TActionEnd::Failed, Narrow(PicturesFolder())});
        return;
    }
    const std::vector<std::uint8_t> png = PngOf(PictureOf(card));
    if (!png.empty() && WriteWholeFile(choice.Path, png))
        ended({TActionEnd::Done});
    else
        ended({TActionEnd::Failed, Narrow(FolderOf(choice.Path))});
}

void TWinDesktop::OpenCardWindow(const TCard& card) {
    if (cardWindows_) cardWindows_->OpenCardWindow(card);
}

void TWinDesktop::CloseCardWindow() {
    if (cardWindows_) cardWindows_->CloseCardWindow();
}

} // namespace talvane::win32
