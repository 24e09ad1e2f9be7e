#include "qt/CardPainter.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace {

using talvane::TDrawKind;
using talvane::TDrawStep;

int AlignmentOf(talvane::TAlign align) {
    switch (align) {
    case talvane::TAlign::Left: return Qt::AlignLeft;
    case talvane::TAlign::Centre: return Qt::AlignHCenter;
    case talvane::TAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A frame's and a line's width as filled rectangles: a pen would straddle
// pixel edges and blur them.
void PaintStep(QPainter& painter, const TDrawStep& step) {
    const QRect box = RectOf(step.Bounds);
    const QColor color = ColorOf(step.Color);
    const int width = step.LineWidth;
    switch (step.Kind) {
    case TDrawKind::Fill: painter.fillRect(box, color); break;
    case TDrawKind::Frame:
        painter.fillRect(box.x(), box.y(), box.width(), width, color);
        painter.fillRect(box.x(), box.bottom() + 1 - width, box.width(), width, color);
        painter.fillRect(box.x(), box.y(), width, box.height(), color);
        painter.fillRect(box.right() + 1 - width, box.y(), width, box.height(), color);
        break;
    case TDrawKind::Line: // centred on the line, which runs across or down
        if (box.height() == 0)
            painter.fillRect(box.x(), box.y() - width / 2, box.width(), width, color);
        else
            painter.fillRect(box.x() - width / 2, box.y(), width, box.height(), color);
        break;
    case TDrawKind::Text:
        painter.setFont(ProgramFont(step.Font));
        painter.setPen(ColorOf(step.Font.Color));
        DrawProgramText(painter, box,
                        AlignmentOf(step.Align) | Qt::AlignVCenter | Qt::TextSingleLine |
                            Qt::TextDontClip,
                        FromUtf8(step.Text), Emboldened(step.Font));
        break;
    }
}

} // namespace

void PaintCard(QPainter& painter, const talvane::TCard& card) {
    painter.save();
    // At a whole scale every edge is on a device pixel's; at any other (a
    // smaller card window, a page) the edges blend instead of jumping.
    const QTransform device = painter.deviceTransform();
    const bool whole = device.type() <= QTransform::TxScale &&
                       device.m11() == std::round(device.m11()) &&
                       device.m22() == std::round(device.m22());
    painter.setRenderHint(QPainter::Antialiasing, !whole);
    for (const TDrawStep& step : card.Steps)
        PaintStep(painter, step);
    painter.restore();
}

QImage CardImage(const talvane::TCard& card, int scale) {
    QImage image(talvane::kCardSize.Width * scale, talvane::kCardSize.Height * scale,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintCard(painter, card);
    return image;
}

QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return png;
}
