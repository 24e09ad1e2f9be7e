/*
 * Translates Qt key events into the form's keys and passes them on with the component that Watch
 * recorded for the widget. The form's answer becomes the filter's result, so a key it declines
 * still reaches the widget. Focus changes are reported but not consumed.
 */
#include "qt/KeyForwarder.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace {

// The window's keys, plain or with Shift only (Shift+Tab); the keypad's
// Enter is Enter.
std::optional<talvane::TKey> KeyOf(const QKeyEvent& event) {
    using talvane::TKey;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Tested before the modifier check below, which would reject it: Qt usually delivers Shift+Tab
    // as Key_Backtab with Shift still set.
    if (event.key() == Qt::Key_Backtab ||
        (event.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
        return TKey::BackTab;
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

} // namespace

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
        const auto key = KeyOf(*press);
        const auto repeat = press->isAutoRepeat() ? talvane::TRepeat::Yes : talvane::TRepeat::No;
        // A key that KeyOf does not know stays with the widget, and the form is not asked.
        return key && form_.KeyDown(*found, *key, repeat);
    }
    case QEvent::KeyRelease: {
        // Qt reports a held key as releases and presses; only the last release is one.
        const auto* release = static_cast<QKeyEvent*>(event);
        const auto key = KeyOf(*release);
        return key && !release->isAutoRepeat() && form_.KeyUp(*found, *key);
    }
    case QEvent::FocusIn: form_.Focused(*found); return false;
    // Between two watched widgets Qt sends FocusOut first, so the form hears none and then the new
    // component.
    case QEvent::FocusOut: form_.Focused(std::nullopt); return false;
    default: return false;
    }
}
