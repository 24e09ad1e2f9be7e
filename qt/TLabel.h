// A text label drawn straight over what lies beneath. An auto-sized label
// takes the size of its text (of one blank when empty), growing to the right
// from its left edge; a fixed one keeps its size and centres its text, which
// is cut at both edges when longer. The mouse reaches the form through the
// window's forwarder.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    enum class TSizing { Auto, Fixed };

    TLabel(QWidget* parent, TSizing sizing = TSizing::Auto);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    TSizing sizing_;
};
