#include "qt/Accessibility.h"

#include "qt/FormWindow.h"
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

// A label as a reader hears it: the first line of a paragraph drawn as
// several labels reads the whole paragraph; a link is one, pressed like a
// left click, while it is offered; what the table keeps from readers is
// not shown.
class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    TLabel* Label() const { return static_cast<TLabel*>(widget()); }
    bool ActsAsLink() const { return Label()->IsLink() && Label()->Offered(); }

    QAccessible::Role role() const override {
        return ActsAsLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
            return QString::fromStdString(
                talvane::ReadText(Label()->Component(), Label()->text().toStdString()));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const talvane::TComponent& c = talvane::Component(Label()->Component());
        s.invisible = s.invisible || !talvane::ShownToReaders(c, Label()->Offered());
        s.linked = ActsAsLink();
        return s;
    }

    QStringList actionNames() const override {
        return ActsAsLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && ActsAsLink())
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

// The window's children in the order a reader walks them, as on the other
// front ends; the toolkit would list them in the order they were made,
// which is the order they are painted in. What no reader is meant to read
// (the background, the hidden pictures) follows, as the toolkit lists it.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TFormWindow* form) : QAccessibleWidget(form) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    QList<QObject*> Children() const {
        QList<QObject*> rest;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* child = QAccessibleWidget::child(i))
                rest.append(child->object());
        QList<QObject*> ordered;
        const auto* form = static_cast<const TFormWindow*>(widget());
        for (const talvane::TComponentId id : talvane::kReadingOrder)
            if (QObject* control = form->Control(id); rest.removeOne(control))
                ordered.append(control);
        return ordered + rest;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TFormWindow*>(object)) return new TFormAccessible(form);
    if (auto* image = qobject_cast<TImage*>(object); image && !image->accessibleName().isEmpty())
        return new TPictureButtonAccessible(image);
    if (auto* label = qobject_cast<TLabel*>(object)) return new TLabelAccessible(label);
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
