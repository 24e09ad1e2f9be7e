#include "win32/WinControls.h"

#include "win32/WinText.h"

#include <algorithm>
#include <stdexcept>

namespace talvane::win32 {
namespace {

HWND CreateChild(DWORD exStyle, const wchar_t* windowClass, DWORD style, HWND parent,
                 const TComponent& component, int height, HFONT font, int id) {
    const TRect& b = component.Bounds;
    HWND child = CreateWindowExW(exStyle, windowClass, L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, b.Left, b.Top, b.Width,
                                 height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw std::runtime_error("the control " + std::string(component.Name) +
                                 " could not be created");
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

int DropDownHeight(const TComponent& list, int items) {
    const int shown = std::clamp(items, 1, list.DropDownCount);
    return list.Bounds.Height + shown * list.ItemHeight + 2; // 2: the drop-down's frame
}

} // namespace

HWND CreateList(HWND parent, const TComponent& component, HFONT font, int id) {
    HWND list = CreateChild(0, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, parent, component,
                            DropDownHeight(component, component.DropDownCount), font, id);
    SendMessageW(list, CB_SETITEMHEIGHT, 0, component.ItemHeight);
    // The field's height is set without the frame and padding the system
    // adds: one probe tells how much that is.
    const int field = component.Bounds.Height;
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    RECT probed;
    GetWindowRect(list, &probed);
    const LONG extra = (probed.bottom - probed.top) - field;
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - extra);
    return list;
}

HWND CreateEntry(HWND parent, const TComponent& component, HFONT font, int id) {
    HWND entry = CreateChild(WS_EX_CLIENTEDGE, L"EDIT", WS_BORDER | ES_AUTOHSCROLL, parent,
                             component, component.Bounds.Height, font, id);
    SendMessageW(entry, EM_SETLIMITTEXT, 0, 0); // 0: the most the control holds
    return entry;
}

void FillList(HWND list, const std::vector<std::string>& items, int selected) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void FitDropDown(HWND list, const TComponent& component) {
    const int items = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    SetWindowPos(list, nullptr, 0, 0, component.Bounds.Width, DropDownHeight(component, items),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

} // namespace talvane::win32
