#include "qt/KeyForwarder.h"

#include "qt/TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Whether the widget is an entry with text selected: its own Ctrl+C.
talvane::TSelected SelectedIn(QObject* widget) {
    const auto* entry = qobject_cast<TEdit*>(widget);
    const bool selected = entry && entry->Selection().first != entry->Selection().second;
    return selected ? talvane::TSelected::Yes : talvane::TSelected::No;
}

bool IsContextMenuKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_F10 &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

// The window's keys, plain, with Shift only (Shift+Tab) or with Ctrl only
// (the card's actions); the keypad's Enter is Enter.
std::optional<talvane::TKey> KeyOf(const QKeyEvent& event) {
    using talvane::TKey;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Backtab ||
        (event.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
        return TKey::BackTab;
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_C: return TKey::CtrlC;
        case Qt::Key_S: return TKey::CtrlS;
        case Qt::Key_P: return TKey::CtrlP;
        default: return std::nullopt;
        }
    }
    if (modifiers != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Tab: return TKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_Escape: return TKey::Escape;
    default: return std::nullopt;
    }
}

void TKeyForwarder::Watch(QWidget* widget, talvane::TComponentId component) {
    components_.insert(widget, component);
    widget->installEventFilter(this);
}

bool TKeyForwarder::eventFilter(QObject* watched, QEvent* event) {
    const auto found = components_.constFind(watched);
    if (found == components_.cend()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (IsContextMenuKey(*press)) {
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint centre = widget->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre,
                                   widget->mapToGlobal(centre));
            QApplication::sendEvent(widget, &menu);
            return true;
        }
        const auto key = KeyOf(*press);
        const auto repeat = press->isAutoRepeat() ? talvane::TRepeat::Yes : talvane::TRepeat::No;
        return key && form_.KeyDown(*found, *key, repeat, SelectedIn(watched));
    }
    case QEvent::KeyRelease: {
        // Qt reports a held key as releases and presses; only the last release is one.
        const auto* release = static_cast<QKeyEvent*>(event);
        const auto key = KeyOf(*release);
        return key && !release->isAutoRepeat() && form_.KeyUp(*found, *key);
    }
    case QEvent::FocusIn: form_.Focused(*found); return false;
    case QEvent::FocusOut: form_.Focused(std::nullopt); return false;
    default: return false;
    }
}
