#include "win32/WinCardPicture.h"

#include "win32/WinFonts.h"
#include "win32/WinLabels.h"
#include "win32/WinText.h"

#include <cstring>
#include <stdexcept>

namespace talvane::win32 {
namespace {

// A memory device context with a DIB section selected into it, both gone with it.
class TPaintedDib {
public:
    TPaintedDib(int width, int height) : dib_(BlankDib(width, height)) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ =
            dc_ ? CreateDIBSection(dc_, &dib_.Info, DIB_RGB_COLORS, &bits_, nullptr, 0) : nullptr;
        if (!bitmap_) {
            if (dc_) DeleteDC(dc_);
            throw std::runtime_error("no memory to paint the card");
        }
        previous_ = SelectObject(dc_, bitmap_);
    }
    TPaintedDib(const TPaintedDib&) = delete;
    TPaintedDib& operator=(const TPaintedDib&) = delete;
    ~TPaintedDib() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    HDC Dc() const { return dc_; }
    // What was painted, once GDI has finished.
    TDib Take() {
        GdiFlush();
        std::memcpy(dib_.Bits.data(), bits_, dib_.Bits.size());
        return std::move(dib_);
    }

private:
    TDib dib_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

class TCardPainter {
public:
    TCardPainter(HDC dc, int scale) : dc_(dc), scale_(scale) { SetBkMode(dc_, TRANSPARENT); }
    TCardPainter(const TCardPainter&) = delete;
    TCardPainter& operator=(const TCardPainter&) = delete;
    // The fonts go after this: none may still be selected.
    ~TCardPainter() { SelectObject(dc_, GetStockObject(SYSTEM_FONT)); }

    void Paint(const TDrawStep& step) {
        const TRect& r = step.Bounds;
        const int w = step.LineWidth;
        switch (step.Kind) {
        case TDrawKind::Fill: Fill(r, step.Color); break;
        case TDrawKind::Frame:
            Fill({r.Left, r.Top, r.Width, w}, step.Color);
            Fill({r.Left, r.Top + r.Height - w, r.Width, w}, step.Color);
            Fill({r.Left, r.Top, w, r.Height}, step.Color);
            Fill({r.Left + r.Width - w, r.Top, w, r.Height}, step.Color);
            break;
        case TDrawKind::Line: // straight, its width centred on it
            if (r.Height == 0) Fill({r.Left, r.Top - w / 2, r.Width, w}, step.Color);
            if (r.Width == 0) Fill({r.Left - w / 2, r.Top, w, r.Height}, step.Color);
            break;
        case TDrawKind::Text: Text(step); break;
        }
    }

private:
    // Whole card pixels scaled: neighbours stay neighbours.
    RECT Scaled(const TRect& r) const {
        return {r.Left * scale_, r.Top * scale_, (r.Left + r.Width) * scale_,
                (r.Top + r.Height) * scale_};
    }

    void Fill(const TRect& area, TColor color) {
        const RECT rect = Scaled(area);
        SetDCBrushColor(dc_, ColorRefOf(color));
        FillRect(dc_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    // One line centred in its box's height, drawn whole where it is wider.
    void Text(const TDrawStep& step) {
        UINT align = DT_LEFT;
        if (step.Align == TAlign::Centre) align = DT_CENTER;
        if (step.Align == TAlign::Right) align = DT_RIGHT;
        SelectObject(dc_, fonts_.Of(step.Font, TScale{kDesignDpi * scale_}));
        SetTextColor(dc_, ColorRefOf(step.Font.Color));
        const std::wstring text = Widen(step.Text);
        RECT box = Scaled(step.Bounds);
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
                  align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }

    HDC dc_;
    int scale_;
    TFonts fonts_;
};

} // namespace

TDib PaintCard(const TCard& card, int scale) {
    TPaintedDib painted(kCardSize.Width * scale, kCardSize.Height * scale);
    {
        TCardPainter painter(painted.Dc(), scale);
        for (const TDrawStep& step : card.Steps)
            painter.Paint(step);
    }
    return painted.Take();
}

TDib FitCard(const TCard& card, int width, int height) {
    const int scale = width > kCardSize.Width || height > kCardSize.Height ? 2 : 1;
    TDib painted = PaintCard(card, scale);
    if (painted.Width() == width && painted.Height() == height) return painted;
    return ScaleDib(painted, width, height);
}

} // namespace talvane::win32
