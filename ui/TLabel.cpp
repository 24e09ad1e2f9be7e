/*
 * Keeps an auto-sized label as large as its caption whenever text or font changes, and lets
 * clicks_ decide which press and release make a Click.
 */
#include "ui/TLabel.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent, TSizing sizing) : QLabel(parent), sizing_(sizing) {
    // Without this, a caption that looks like markup would be drawn as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(sizing == TSizing::Fixed ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    FitToText();
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    FitToText();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}

void TLabel::FitToText() {
    // An empty caption is measured as one space, so the label keeps a line's height.
    if (sizing_ == TSizing::Auto)
        resize(fontMetrics().size(Qt::TextSingleLine, text().isEmpty() ? QStringLiteral(" ") : text()));
}

void TLabel::mousePressEvent(QMouseEvent* event) { clicks_.Press(*event); }

void TLabel::mouseDoubleClickEvent(QMouseEvent*) { clicks_.DoubleClick(); }

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(*event, rect())) emit Click();
}
