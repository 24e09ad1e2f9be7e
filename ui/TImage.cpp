#include "ui/TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    emit MouseDown();
}

// The second press of a double click: down again, but no click on its release.
void TImage::mouseDoubleClickEvent(QMouseEvent*) {
    clicks_.DoubleClick();
    emit MouseDown();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(*event, rect())) emit Click();
    emit MouseUp();
}

void TImage::Press() {
    emit MouseDown();
    emit Click();
    emit MouseUp();
}
