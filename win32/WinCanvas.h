// What the window paints on itself: the pictures and labels of the
// component table, each with its current picture, caption and rectangle at
// the screen's density, painted in paint order through a back buffer and
// found under the pointer topmost first, with the dotted focus rectangle on
// the one that has the keyboard focus. The lists and entries are child
// windows, not painted here; when to repaint is the window's business.
#pragma once

#include "form/Components.h"
#include "win32/WinFonts.h"
#include "win32/WinPictures.h"
#include "win32/WinScale.h"

#include <array>
#include <optional>
#include <string>
#include <windows.h>

namespace talvane::win32 {

// The dotted focus rectangle inside rect, one pixel of the design wide at
// the density; inverting, so that it shows on any picture.
void DrawFocusFrame(HDC dc, RECT rect, TScale scale);

class TCanvas {
public:
    // Every picture and label as the table lists it, auto-sized labels
    // measured, the visible pictures decoded. Throws what that throws.
    TCanvas(TPictures& pictures, TFonts& fonts, TScale scale);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    const RECT& RectOf(TComponentId id) const { return rects_[static_cast<std::size_t>(id)]; }
    const std::wstring& CaptionOf(TComponentId label) const {
        return captions_[static_cast<std::size_t>(label)];
    }

    // A change returns the area to repaint: the old and the new rectangle.
    RECT SetCaption(TComponentId label, std::wstring caption);
    RECT SetPicture(TComponentId image, TPicture picture);
    // The painted component that shows the keyboard focus, or none.
    RECT SetFocused(std::optional<TComponentId> component);
    std::optional<TComponentId> Focused() const { return focused_; }
    // Another density: every rectangle anew, the pictures for it decoded.
    void SetScale(TScale scale);

    // The visible picture or label under the point (client coordinates).
    std::optional<TComponentId> HitTest(POINT point) const;

    // Paints area (client coordinates), background included, on dc.
    void Paint(HDC dc, const RECT& area) const;

private:
    void PaintComponents(HDC dc, const RECT& area) const;
    void Place(const TComponent& component);
    RECT FocusRectOf(TComponentId id) const;

    TPictures& pictures_;
    TFonts& fonts_;
    TScale scale_;
    HDC measuring_;
    std::array<RECT, kComponentCount> rects_{};
    std::array<std::wstring, kComponentCount> captions_;
    std::array<TPicture, kComponentCount> shown_{};
    std::optional<TComponentId> focused_;
};

} // namespace talvane::win32
