// The click of a classic control: a left press that is not the second press
// of a double click, released with the pointer still inside the control.
#pragma once

#include <QMouseEvent>
#include <QRect>

class TClickTracker {
public:
    void Press(const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) pressed_ = true;
    }

    // The second press of a double click starts no click.
    void DoubleClick() { pressed_ = false; }

    // Whether this release completes a click.
    bool Release(const QMouseEvent& event, const QRect& bounds) {
        if (event.button() != Qt::LeftButton || !pressed_) return false;
        pressed_ = false;
        return bounds.contains(event.position().toPoint());
    }

private:
    bool pressed_ = false;
};
