// Hands the keys the window answers (Tab, Shift+Tab, Enter, Space, Escape,
// and Ctrl+C, Ctrl+S, Ctrl+P with whether the focused entry has a
// selection), and each move of the keyboard focus, from the components'
// widgets to the form, which decides what they do; a key the form takes
// goes no further. Shift+F10 asks the focused widget for its context menu,
// as the menu key does. One event filter for all of them.
#pragma once

#include "form/UFrmMain.h"

#include <QHash>
#include <QObject>
#include <optional>

class QKeyEvent;

// The key as the form names it, if it is one the form answers.
std::optional<talvane::TKey> KeyOf(const QKeyEvent& event);

class TKeyForwarder final : public QObject {
public:
    TKeyForwarder(talvane::TForm1& form, QObject* parent) : QObject(parent), form_(form) {}

    // Forwards the keys and focus of widget as those of component.
    void Watch(QWidget* widget, talvane::TComponentId component);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    talvane::TForm1& form_;
    QHash<QObject*, talvane::TComponentId> components_;
};
