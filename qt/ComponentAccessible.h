// A component's accessible interface as the form says a reader hears it:
// its name, value and description, and whether it is shown at all, from
// the form's reading (ReaderFacts.h); its role the kind's, or the form's
// where a subclass says so.
#pragma once

#include "qt/ReaderFacts.h"

#include <QAccessibleWidget>

class TComponentAccessible : public QAccessibleWidget {
public:
    TComponentAccessible(const TReaderFacts& facts, QAccessible::Role role)
        : QAccessibleWidget(facts.Widget(), role), facts_(facts) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return facts_.Name();
        case QAccessible::Description: return facts_.Description();
        case QAccessible::Value: return facts_.Value();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.invisible || !facts_.Shown();
        return s;
    }

protected:
    TReaderFacts facts_;
};
