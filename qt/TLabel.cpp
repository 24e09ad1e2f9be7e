#include "qt/TLabel.h"

#include "qt/Accessibility.h"
#include "qt/FocusFrame.h"
#include "qt/Fonts.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent, TSizing sizing) : QLabel(parent), sizing_(sizing) {
    // A caption holding markup characters shows them as they are.
    setTextFormat(Qt::PlainText);
    setAlignment(sizing == TSizing::Fixed ? Qt::AlignHCenter | Qt::AlignTop
                                          : Qt::AlignLeft | Qt::AlignTop);
    // Sized once it has its font: measuring now would load the default face for nothing.
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    FitToText();
    // The caption is the label's accessible name: tell assistive technology,
    // where one listens (the window's start-up sets 19 captions).
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}

// An empty caption measured as one blank keeps a line's height; the second strike adds a pixel, so
// 40 becomes 41.
void TLabel::FitToText() {
    if (sizing_ == TSizing::Auto)
        resize(fontMetrics().size(Qt::TextSingleLine,
                                  text().isEmpty() ? QStringLiteral(" ") : text()) +
               QSize(emboldened_ ? 1 : 0, 0));
}

void TLabel::SetEmboldened(bool emboldened) {
    if (emboldened == emboldened_) return;
    emboldened_ = emboldened;
    FitToText();
    update();
}

void TLabel::SetOffered(bool offered) {
    if (offered == offered_) return;
    offered_ = offered;
    // What a reader is shown of it, and as what, change with it.
    RenewAccessible(this);
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!emboldened_) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        DrawProgramText(painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                        text(), true);
    }
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusFrame(painter, rect());
}
