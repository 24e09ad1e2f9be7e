// Hands what the mouse does over the pictures and labels to the form, as it
// comes: each press, the second press of a double click, and each release
// with whether the pointer was still inside. What a press or a click means
// is the form's to decide. One event filter for all of them.
#pragma once

#include "form/ClickTracker.h"
#include "form/Components.h"

#include <QHash>
#include <QObject>
#include <functional>

class TMouseForwarder final : public QObject {
public:
    struct TForward {
        std::function<void(talvane::TComponentId, talvane::TMouseButton)> Down, DoubleClick;
        std::function<void(talvane::TComponentId, talvane::TMouseButton, bool inside)> Up;
    };

    TMouseForwarder(TForward forward, QObject* parent)
        : QObject(parent), forward_(std::move(forward)) {}

    // Forwards the mouse of widget as that of component.
    void Watch(QWidget* widget, talvane::TComponentId component);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForward forward_;
    QHash<QObject*, talvane::TComponentId> components_;
};
