#include "qt/Accessibility.h"

#include "qt/TImage.h"
#include "qt/TLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class TPictureButtonAccessible : public QAccessibleWidget {
public:
    explicit TPictureButtonAccessible(TImage* image)
        : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    // Later, from the event loop: the request may open a modal box, and the
    // caller must not wait for it to close.
    void doAction(const QString& action) override {
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<TImage*>(widget()), &TImage::Press,
                                      Qt::QueuedConnection);
    }
};

// A link label, named by its caption and pressed like a left click; while
// it is not offered (empty) it is no link, and not shown to the reader.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    TLabel* Label() const { return static_cast<TLabel*>(widget()); }

    QAccessible::Role role() const override {
        return Label()->Offered() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.invisible || !Label()->Offered();
        s.linked = Label()->Offered();
        return s;
    }

    QStringList actionNames() const override {
        return Label()->Offered() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Label()->Offered())
            QMetaObject::invokeMethod(Label(), &TLabel::Press, Qt::QueuedConnection);
    }
};

// A pick-only list: its drop-down as its one child, the selected item as its value.
class TListAccessible : public QAccessibleWidget {
public:
    explicit TListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return List()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && List()->view() ? QAccessible::queryAccessibleInterface(List()->view())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && List()->view() && child->object() == List()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view() && List()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) List()->showPopup();
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* image = qobject_cast<TImage*>(object); image && !image->accessibleName().isEmpty())
        return new TPictureButtonAccessible(image);
    if (auto* label = qobject_cast<TLabel*>(object); label && label->IsLink())
        return new TLinkAccessible(label);
    if (auto* list = qobject_cast<QComboBox*>(object);
        list && !list->isEditable() && !list->accessibleName().isEmpty())
        return new TListAccessible(list);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}
