/*
 * XORs a dashed white outline onto the painter and restores its state.
 */
#include "qt/FocusFrame.h"

#include <QPainter>

void DrawFocusFrame(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen dotted(Qt::white, 1, Qt::CustomDashLine);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the pen inside rect: a width of 10 is stroked from 0.5 to 9.5.
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}
