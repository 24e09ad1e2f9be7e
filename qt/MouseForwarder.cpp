/*
 * Turns Qt mouse events on watched widgets into calls to the three functions given at
 * construction. Presses, double clicks and releases are consumed, so the widget's own handlers do
 * not see them; other events pass through.
 */
#include "qt/MouseForwarder.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

talvane::TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return talvane::TMouseButton::Left;
    case Qt::RightButton: return talvane::TMouseButton::Right;
    case Qt::MiddleButton: return talvane::TMouseButton::Middle;
    default: return talvane::TMouseButton::Other;
    }
}

} // namespace

void TMouseForwarder::Watch(QWidget* widget, talvane::TComponentId component) {
    components_.insert(widget, component);
    widget->installEventFilter(this);
}

bool TMouseForwarder::eventFilter(QObject* watched, QEvent* event) {
    const auto found = components_.constFind(watched);
    if (found == components_.cend()) return false;
    const talvane::TComponentId component = *found;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        forward_.Down(component, ButtonOf(static_cast<QMouseEvent*>(event)->button()));
        return true;
    // Qt sends this in place of the second press, so a double click arrives as Down, Up,
    // DoubleClick, Up.
    case QEvent::MouseButtonDblClick:
        forward_.DoubleClick(component, ButtonOf(static_cast<QMouseEvent*>(event)->button()));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // The pressed widget holds the mouse until the release, which may therefore lie outside
        // it. In a widget 72 wide, x from 0 to 71 is inside and 72 is not.
        const bool inside =
            static_cast<QWidget*>(watched)->rect().contains(release->position().toPoint());
        forward_.Up(component, ButtonOf(release->button()), inside);
        return true;
    }
    default: return false;
    }
}
