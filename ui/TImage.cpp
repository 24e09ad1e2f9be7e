/*
 * Paints from the stored picture and passes mouse events on as signals, leaving their meaning to
 * the receiver.
 */
#include "ui/TImage.h"

#include <QMouseEvent>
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
    emit MouseDown(event->button());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    emit MouseDoubleClick(event->button());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the test.
    emit MouseUp(event->button(), rect().contains(event->position().toPoint()));
}
