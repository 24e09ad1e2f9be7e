#include "qt/ReaderFacts.h"

#include "qt/FormWindow.h"

std::optional<TReaderFacts> TReaderFacts::Of(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Only a direct child of the window qualifies; a widget nested deeper gives none.
    auto* window = widget ? qobject_cast<TFormWindow*>(widget->parentWidget()) : nullptr;
    if (!window) return std::nullopt;
    return TReaderFacts(window, widget);
}

std::optional<talvane::TComponentId> TReaderFacts::Id() const {
    return window_->ComponentOf(widget_);
}

talvane::TReading TReaderFacts::Reading() const {
    const auto id = Id();
    // Orca, AT-SPI's reader, reads no label's description.
    return id ? window_->Form().Reading(*id, talvane::TLabelDescriptions::Unread)
              : talvane::TReading{};
}

QString TReaderFacts::Name() const {
    return QString::fromStdString(Reading().Name);
}

QString TReaderFacts::Value() const {
    return QString::fromStdString(Reading().Value);
}

QString TReaderFacts::Description() const {
    return QString::fromStdString(Reading().Description);
}
