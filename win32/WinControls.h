// The lists and entries: child windows of the form window built from their
// component rows (place, font, drop-down count, item height) at the
// screen's density, filled in UTF-8. Which notification is a user's pick,
// and what the form hears, is the window's to decide.
#pragma once

#include "form/Components.h"
#include "win32/WinScale.h"

#include <string>
#include <vector>
#include <windows.h>

namespace talvane::win32 {

// A closed list is as high as its bounds, field and frame. Both throw
// std::runtime_error when the system makes no control.
HWND CreateList(HWND parent, const TComponent& list, HFONT font, int id, TScale scale);
HWND CreateEntry(HWND parent, const TComponent& entry, HFONT font, int id, TScale scale);

// Puts a list or entry in its place for the density, in its font there.
void PlaceControl(HWND control, const TComponent& component, HFONT font, TScale scale);

void FillList(HWND list, const std::vector<std::string>& items, int selected);

// Sizes the drop-down about to open: the list's count of items (at least
// one, at most its drop-down count) at their item height.
void FitDropDown(HWND list, const TComponent& component, TScale scale);

} // namespace talvane::win32
