#include "qt/TImage.h"

#include "qt/FocusFrame.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
    // Inside the button's border, as a classic push button draws it.
    if (hasFocus()) DrawFocusFrame(painter, rect().adjusted(4, 4, -4, -4));
}
