// A text label drawn straight over what lies beneath. An auto-sized label
// takes the size of its text (of one blank when empty), growing to the right
// from its left edge; a fixed one keeps its size and centres its text, which
// is cut at both edges when longer. A label that acts (a link, or one with
// a hint to show) takes the keyboard focus while it is offered, and shows
// it with the dotted rectangle round its text. An assistive technology's
// press of a link is reported as Pressed; the mouse and keys reach the form
// through the window's forwarders.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    enum class TSizing { Auto, Fixed };

    TLabel(QWidget* parent, TSizing sizing = TSizing::Auto);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Whether a label that acts is one now: readers are told of a change
    // (what they are told is the form's, Reading.h).
    void SetOffered(bool offered);

    void Press() { emit Pressed(); }

    // Drawn struck twice, a pixel apart: the bold of a face that has none.
    void SetEmboldened(bool emboldened);
    bool Emboldened() const { return emboldened_; }

signals:
    void Pressed();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    TSizing sizing_;
    bool offered_ = true;
    bool emboldened_ = false;
};
