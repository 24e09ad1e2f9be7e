/*
 * Draws a hint as plain text in the tooltip palette and places it in global coordinates. The text
 * is set and measured first, because the placement depends on the size.
 */
#include "qt/HintPopup.h"

#include "form/Boxes.h"
#include "form/Components.h"
#include "qt/Fonts.h"

#include <QScreen>
#include <QToolTip>

THintPopup::THintPopup(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
    setTextFormat(Qt::PlainText);
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    setFont(ProgramFont(talvane::kHintFont));
}

void THintPopup::ShowBelow(QWidget* widget, const QString& text) {
    setText(text);
    adjustSize();
    QPoint at = widget->mapToGlobal(QPoint(0, widget->height() + talvane::kHintGap));
    if (const QScreen* screen = widget->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the bounds in order when the hint is wider than the screen. With an
        // area from 0 to 1919 and a width of 200, x is at most 1719.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        if (at.y() + height() > area.bottom())
            at.setY(widget->mapToGlobal(QPoint()).y() - height() - talvane::kHintGap);
    }
    move(at);
    show();
}
