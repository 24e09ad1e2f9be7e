// The labels the window draws on itself, as the classic toolkit draws them:
// no control of their own, text over what lies beneath, clipped to the
// label's rectangle. An auto-sized label is as large as its text (one blank
// when empty) and grows right from its left edge; a fixed one keeps its
// bounds and centres its text. Which label, and when, is the canvas's.
#pragma once

#include "form/Components.h"
#include "win32/WinScale.h"

#include <string_view>
#include <windows.h>

namespace talvane::win32 {

COLORREF ColorRefOf(const TColor& color);

// The label's rectangle for this caption, measured on dc in the label's
// font (at the scale's density): an auto-sized one from its scaled corner.
RECT LabelRect(HDC dc, HFONT font, const TComponent& label, std::wstring_view caption,
               TScale scale);

// Draws the caption in rect, transparently, clipped to rect.
void DrawLabel(HDC dc, HFONT font, const TComponent& label, std::wstring_view caption,
               const RECT& rect);

} // namespace talvane::win32
