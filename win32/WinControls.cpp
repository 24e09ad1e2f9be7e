/*
 * Creates the combo boxes and edit fields, sizes them and fills the lists. Creation makes a
 * control of no size and leaves the rest to PlaceControl, which can run again for another density.
 * A combo box's window height includes its drop-down, so its closed height is set apart, by
 * FitField. FitDropDown later trims the drop-down to the items that are there.
 */
#include "win32/WinControls.h"

#include "win32/WinText.h"

#include <algorithm>
#include <stdexcept>

namespace talvane::win32 {
namespace {

// The whole list, drop-down included, for its count of items (at least
// one, at most its drop-down count).
int DropDownHeight(const TComponent& list, int items, TScale scale) {
    // With a drop-down count of 8, no items give 1 row, 3 give 3 and 20 give 8. The count must be
    // at least 1, as clamp needs its limits in order.
    const int shown = std::clamp(items, 1, list.DropDownCount);
    // Unscaled, a height of 21 with 3 rows of 13 gives 21 + 39 + 2 = 62. The row is scaled before
    // it is multiplied, so its rounding matches the item height FitField sets.
    return scale(list.Bounds.Height) + shown * scale(list.ItemHeight) + 2; // 2: the frame
}

// The field's height is set without the frame and padding the system adds:
// one probe tells how much that is.
void FitField(HWND list, const TComponent& component, TScale scale) {
    SendMessageW(list, CB_SETITEMHEIGHT, 0, scale(component.ItemHeight));
    const int field = scale(component.Bounds.Height);
    // Index -1 means the closed field, 0 the items in the list.
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    RECT probed;
    GetWindowRect(list, &probed);
    const LONG extra = (probed.bottom - probed.top) - field;
    // If a field set to 21 makes the window 27 high, extra is 6; setting 15 then brings the closed
    // list to 21.
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - extra);
}

HWND CreateChild(DWORD exStyle, const wchar_t* windowClass, DWORD style, HWND parent,
                 const TComponent& component, int id) {
    HWND child = CreateWindowExW(
        exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw std::runtime_error("the control " + std::string(component.Name) +
                                 " could not be created");
    return child;
}

} // namespace

HWND CreateList(HWND parent, const TComponent& component, HFONT font, int id, TScale scale) {
    HWND list = CreateChild(0, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, parent, component, id);
    PlaceControl(list, component, font, scale);
    return list;
}

HWND CreateEntry(HWND parent, const TComponent& component, HFONT font, int id, TScale scale) {
    HWND entry =
        CreateChild(WS_EX_CLIENTEDGE, L"EDIT", WS_BORDER | ES_AUTOHSCROLL, parent, component, id);
    SendMessageW(entry, EM_SETLIMITTEXT, 0, 0); // 0: the most the control holds
    PlaceControl(entry, component, font, scale);
    return entry;
}

void PlaceControl(HWND control, const TComponent& component, HFONT font, TScale scale) {
    // The font comes first: a combo box works out its heights anew from it, which would undo
    // FitField's.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const RECT bounds = scale(component.Bounds);
    const bool list = component.Kind == TKind::ComboBox;
    // Room for the full drop-down count, since the number of items may not be known yet.
    const int height = list ? DropDownHeight(component, component.DropDownCount, scale)
                            : bounds.bottom - bounds.top;
    SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (list) FitField(control, component, scale);
    InvalidateRect(control, nullptr, TRUE);
}

void FillList(HWND list, const std::vector<std::string>& items, int selected) {
    // Drawing is held back until the list is full, then done once.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    // A selected of -1 leaves nothing picked. Setting it this way sends the parent no
    // CBN_SELCHANGE, so it does not look like a user's pick.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// To be called once the items are in, as the height follows from their count. The zero position is
// ignored because of SWP_NOMOVE.
void FitDropDown(HWND list, const TComponent& component, TScale scale) {
    const int items = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    SetWindowPos(list, nullptr, 0, 0, scale(component.Bounds.Width),
                 DropDownHeight(component, items, scale),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

} // namespace talvane::win32
