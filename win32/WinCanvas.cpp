#include "win32/WinCanvas.h"

#include "win32/WinLabels.h"
#include "win32/WinText.h"

#include <ranges>
#include <stdexcept>

namespace talvane::win32 {
namespace {

// UnionRect passes over an empty rectangle, so SetFocused can start from an all-zero one without
// stretching the area to the corner of the window.
RECT Union(const RECT& a, const RECT& b) {
    RECT both;
    UnionRect(&both, &a, &b);
    return both;
}

} // namespace

void DrawFocusFrame(HDC dc, RECT rect, TScale scale) {
    for (int line = 0; line < scale(1) && rect.right - rect.left > 2; ++line) {
        DrawFocusRect(dc, &rect);
        InflateRect(&rect, -1, -1);
    }
}

TCanvas::TCanvas(TPictures& pictures, TFonts& fonts, TScale scale)
    : pictures_(pictures), fonts_(fonts), scale_(scale), measuring_(CreateCompatibleDC(nullptr)) {
    if (!measuring_) throw std::runtime_error("no device context to measure the labels");
    for (const TComponent& component : kComponents) {
        const std::size_t i = static_cast<std::size_t>(component.Id);
        shown_[i] = component.Picture;
        if (component.Kind == TKind::Label) captions_[i] = Widen(component.Caption);
        Place(component);
    }
}

void TCanvas::Place(const TComponent& component) {
    const std::size_t i = static_cast<std::size_t>(component.Id);
    if (component.Kind == TKind::Label) {
        rects_[i] = LabelRect(measuring_, fonts_.Of(component.Font, scale_), component,
                              captions_[i], scale_);
    } else {
        rects_[i] = scale_(component.Bounds);
        // Decoded now, so that a picture that does not decode stops the start.
        if (component.Visible) pictures_.Get(shown_[i], scale_.Dpi);
    }
}

void TCanvas::SetScale(TScale scale) {
    // Set before the loop, as Place reads it. Captions and pictures changed since the start stay,
    // because Place takes them from the arrays and not from the table.
    scale_ = scale;
    for (const TComponent& component : kComponents)
        Place(component);
}

TCanvas::~TCanvas() {
    DeleteDC(measuring_);
}

RECT TCanvas::SetCaption(TComponentId label, std::wstring caption) {
    const std::size_t i = static_cast<std::size_t>(label);
    const TComponent& component = Component(label);
    // A copy, since the measuring below overwrites the entry. If a caption shrinks from 80 to 50
    // pixels, the union still covers the 80, and the end of the old text is wiped.
    const RECT old = rects_[i];
    captions_[i] = std::move(caption);
    rects_[i] =
        LabelRect(measuring_, fonts_.Of(component.Font, scale_), component, captions_[i], scale_);
    return Union(old, rects_[i]);
}

// The rectangle comes from the table's bounds, not from the picture's size, so old and new are the
// same.
RECT TCanvas::SetPicture(TComponentId image, TPicture picture) {
    shown_[static_cast<std::size_t>(image)] = picture;
    return RectOf(image);
}

RECT TCanvas::SetFocused(std::optional<TComponentId> component) {
    RECT dirty{};
    if (focused_) dirty = RectOf(*focused_);
    focused_ = component;
    if (focused_) dirty = Union(dirty, RectOf(*focused_));
    return dirty;
}

// Inside a button's border, as a classic push button draws it; round a
// label's text.
RECT TCanvas::FocusRectOf(TComponentId id) const {
    RECT rect = RectOf(id);
    // Negative amounts shrink: where scale_(4) is 4, an image of 80 by 30 gets a focus rectangle
    // of 72 by 22. It stays inside RectOf, so the area SetFocused returns covers it.
    if (Component(id).Kind == TKind::Image) InflateRect(&rect, -scale_(4), -scale_(4));
    return rect;
}

std::optional<TComponentId> TCanvas::HitTest(POINT point) const {
    for (const TComponentId id : kPaintOrder | std::views::reverse)
        if (Component(id).Visible && PtInRect(&RectOf(id), point)) return id;
    return std::nullopt;
}

void TCanvas::Paint(HDC dc, const RECT& area) const {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    // Everything is drawn off screen first, then copied at once: no flicker.
    // Short of memory for that, straight on the screen.
    HDC buffer = CreateCompatibleDC(dc);
    // Made to match dc and not buffer: a new memory context holds a monochrome bitmap, and one
    // made to match that would lose the colours.
    HBITMAP bitmap = buffer ? CreateCompatibleBitmap(dc, width, height) : nullptr;
    if (!bitmap) {
        if (buffer) DeleteDC(buffer);
        PaintComponents(dc, area);
        return;
    }
    const HGDIOBJ previous = SelectObject(buffer, bitmap);
    // The bitmap is only as large as the area, while drawing uses client coordinates. For an area
    // starting at (100, 50), the client point (100, 50) lands on the bitmap's (0, 0).
    SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
    PaintComponents(buffer, area);
    // Back to zero, because BitBlt reads its source position in these coordinates too.
    SetViewportOrgEx(buffer, 0, 0, nullptr);
    BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a context.
    SelectObject(buffer, previous);
    DeleteObject(bitmap);
    DeleteDC(buffer);
}

void TCanvas::PaintComponents(HDC dc, const RECT& area) const {
    HBRUSH background = CreateSolidBrush(ColorRefOf(kForm.Color));
    FillRect(dc, &area, background);
    DeleteObject(background);
    for (const TComponentId id : kPaintOrder) {
        const TComponent& component = Component(id);
        const RECT& rect = RectOf(id);
        RECT visible;
        if (!component.Visible || !IntersectRect(&visible, &rect, &area)) continue;
        if (component.Kind == TKind::Label) {
            DrawLabel(dc, fonts_.Of(component.Font, scale_), component, CaptionOf(id), rect);
        } else {
            const int saved = SaveDC(dc);
            IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
            DrawDib(dc, rect.left, rect.top,
                    pictures_.Get(shown_[static_cast<std::size_t>(id)], scale_.Dpi));
            RestoreDC(dc, saved);
        }
    }
    if (focused_) DrawFocusFrame(dc, FocusRectOf(*focused_), scale_);
}

} // namespace talvane::win32
