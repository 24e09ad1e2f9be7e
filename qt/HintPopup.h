// A label's hint shown for the keyboard or a tap: a tooltip window below
// the label that stays until taken away, unlike the toolkit's own, which
// the next key or click hides. The pointer's hover keeps the toolkit's.
#pragma once

#include <QLabel>

class THintPopup final : public QLabel {
    Q_OBJECT

public:
    explicit THintPopup(QWidget* owner);

    // Shows text below the widget's left edge, inside its screen.
    void ShowBelow(QWidget* widget, const QString& text);
};
