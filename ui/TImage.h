// A picture control: its picture drawn at natural size at the top-left corner,
// nothing else painted. It reports a mouse button going down and up, and a
// click between the two (see ClickTracker.h); a click's handler runs before
// MouseUp, so the pressed look stays while it runs.
#pragma once

#include "ui/ClickTracker.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    // Takes a (shared) copy and marks the control for repainting.
    void SetPicture(const QImage& picture);

    // What a left click inside does, for assistive technology.
    void Press();

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    TClickTracker clicks_;
};
