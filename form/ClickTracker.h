// The click of a classic control: a left press that is not the second press
// of a double click, released with the pointer still inside the control.
#pragma once

namespace talvane {

enum class TMouseButton { Left, Right, Middle, Other };

class TClickTracker {
public:
    void Press(TMouseButton button) {
        if (button == TMouseButton::Left) pressed_ = true;
    }

    // The second press of a left double click starts no click; another
    // button's double click leaves a held left press as it is.
    void DoubleClick(TMouseButton button) {
        if (button == TMouseButton::Left) pressed_ = false;
    }

    // Whether this release completes a click.
    bool Release(TMouseButton button, bool inside) {
        if (button != TMouseButton::Left || !pressed_) return false;
        pressed_ = false;
        return inside;
    }

private:
    bool pressed_ = false;
};

} // namespace talvane
