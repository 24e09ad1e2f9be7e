// A text label drawn straight over what lies beneath. An auto-sized label
// takes the size of its text (of one blank when empty), growing to the right
// from its left edge; a fixed one keeps its size and centres its text, which
// is cut at both edges when longer. A label that acts (a link, or one with
// a hint to show) takes the keyboard focus while it is offered, and shows
// it with the dotted rectangle round its text. An assistive technology's
// press of a link is reported as Pressed; the mouse and keys reach the form
// through the window's forwarders.
#pragma once

#include "form/Components.h"

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    enum class TSizing { Auto, Fixed };

    TLabel(QWidget* parent, TSizing sizing = TSizing::Auto);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // The component it shows, which says how a reader hears it.
    void SetComponent(talvane::TComponentId id) { id_ = id; }
    talvane::TComponentId Component() const { return id_; }
    // A link is read as one, with the press action, only while offered.
    bool IsLink() const { return talvane::Component(id_).Role == talvane::TRole::Link; }
    void SetOffered(bool offered);
    bool Offered() const { return offered_; }

    void Press() { emit Pressed(); }

signals:
    void Pressed();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    TSizing sizing_;
    talvane::TComponentId id_ = talvane::TComponentId::Label1;
    bool offered_ = true;
};
