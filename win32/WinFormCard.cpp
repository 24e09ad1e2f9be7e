// The window's part in the card: the card window it owns, which shows the
// form's card until the next or closes with none, and the results'
// context menu (the form's list of actions) by the mouse's right button,
// the menu key or Shift+F10.
#include "form/ApplicationTexts.h"
#include "win32/WinForm.h"
#include "win32/WinText.h"

#include <windowsx.h>

namespace talvane::win32 {
namespace {

// A menu item's identifier: 1 on, as 0 is no choice.
UINT MenuIdOf(TCommand command) {
    return static_cast<UINT>(command) + 1;
}

std::wstring MenuTextOf(const TAction& action) {
    std::wstring text = Widen(action.Caption);
    if (!action.KeyText.empty()) text += L'\t' + Widen(action.KeyText);
    return text;
}

} // namespace

void TWinForm::ReportError(const std::exception& error) {
    desktop_.ShowError(ErrorBoxText(error.what()), [] {});
}

TCardWindow* TWinForm::CardWindow() const {
    return cardWindow_ && cardWindow_->Window() ? cardWindow_.get() : nullptr;
}

void TWinForm::ShowCard(const TCard* card) {
    TCardWindow* open = CardWindow();
    if (!open) return;
    if (card)
        open->ShowCard(*card);
    else
        open->Close();
}

void TWinForm::OpenCardWindow(const TCard& card) {
    if (TCardWindow* open = CardWindow()) {
        open->ShowCard(card);
        open->Raise();
        return;
    }
    cardWindow_.reset(); // a closed one's object
    cardWindow_ = std::make_unique<TCardWindow>(instance_, *this, card);
}

void TWinForm::CloseCardWindow() {
    if (TCardWindow* open = CardWindow()) open->Close();
}

bool TWinForm::DialogMessage(MSG& message) {
    if (TCardWindow* open = CardWindow(); open && open->DialogMessage(message)) return true;
    return IsDialogMessageW(Window(), &message) != FALSE;
}

// Over a component by the mouse, else (the menu key, Shift+F10: no point)
// on the component with the focus, under it.
void TWinForm::OnContextMenu(HWND over, LPARAM where) {
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    const bool byKey = at.x == -1 && at.y == -1;
    std::optional<TComponentId> component;
    if (byKey) {
        component = FocusedComponent();
        if (component && !Control(*component)) {
            const RECT& rect = canvas_->RectOf(*component);
            at = {rect.left, rect.bottom};
            ClientToScreen(Window(), &at);
        }
    } else if (over == Window()) {
        POINT client = at;
        ScreenToClient(Window(), &client);
        component = canvas_->HitTest(client);
    }
    if (!component) return;
    const std::vector<TCommand> commands = form_.ContextMenu(*component);
    if (commands.empty()) return;
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    for (const TCommand command : commands)
        AppendMenuW(menu, MF_STRING, MenuIdOf(command), MenuTextOf(DesktopAction(command)).c_str());
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x,
        at.y, 0, Window(), nullptr));
    DestroyMenu(menu);
    for (const TCommand command : commands)
        if (MenuIdOf(command) == chosen) form_.Command(command);
}

} // namespace talvane::win32
