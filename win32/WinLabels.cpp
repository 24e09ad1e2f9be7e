/*
 * Measures and draws captions with plain GDI calls on the caller's device context, and leaves that
 * context's font, colours and clipping as it found them.
 */
#include "win32/WinLabels.h"

namespace talvane::win32 {

COLORREF ColorRefOf(const TColor& color) {
    if (color.System) return GetSysColor(COLOR_WINDOWTEXT);
    // Rgb keeps red in the high byte, a COLORREF in the low one: 0x112233 becomes 0x00332211.
    return RGB((color.Rgb >> 16) & 0xFF, (color.Rgb >> 8) & 0xFF, color.Rgb & 0xFF);
}

RECT LabelRect(HDC dc, HFONT font, const TComponent& label, std::wstring_view caption,
               TScale scale) {
    if (label.Sizing == TSizing::FixedCentred) return scale(label.Bounds);
    const LONG left = scale(label.Bounds.Left), top = scale(label.Bounds.Top);
    // An empty text would measure zero high; a blank keeps the height of a line.
    if (caption.empty()) caption = L" ";
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, previous);
    return {left, top, left + size.cx, top + size.cy};
}

void DrawLabel(HDC dc, HFONT font, const TComponent& label, std::wstring_view caption,
               const RECT& rect) {
    if (caption.empty()) return;
    // Restoring also lifts the clip, which would otherwise cut off whatever is drawn next on this
    // context.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(label.Font.Color));
    RECT box = rect;
    const UINT align = label.Sizing == TSizing::FixedCentred ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &box,
              align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

} // namespace talvane::win32
