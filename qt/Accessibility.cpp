#include "qt/Accessibility.h"

#include "form/Readers.h"
#include "qt/Announcer.h"
#include "qt/CardWindow.h"
#include "qt/ComponentAccessible.h"
#include "qt/EntryAccessible.h"
#include "qt/FormWindow.h"
#include "qt/ReaderFacts.h"
#include "qt/TComboBox.h"
#include "qt/TEdit.h"
#include "qt/TImage.h"
#include "qt/TLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

using talvane::TComponentId;
using talvane::TRole;

// A picture: a push button where the form says it is one, pressed like a
// left click, later, from the event loop: the request may open a modal
// box, and the caller must not wait for it.
class TPictureAccessible : public TComponentAccessible {
public:
    explicit TPictureAccessible(const TReaderFacts& facts)
        : TComponentAccessible(facts, QAccessible::Graphic) {}

    bool IsButton() const { return facts_.Role() == TRole::PushButton; }
    QAccessible::Role role() const override {
        return IsButton() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return IsButton() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && IsButton())
            QMetaObject::invokeMethod(static_cast<TImage*>(widget()), &TImage::Press,
                                      Qt::QueuedConnection);
    }
};

// A label: a link, pressed like a left click, while the form says it is one.
class TLabelAccessible : public TComponentAccessible {
public:
    explicit TLabelAccessible(const TReaderFacts& facts)
        : TComponentAccessible(facts, QAccessible::StaticText) {}

    bool IsLink() const { return facts_.Role() == TRole::Link; }
    QAccessible::Role role() const override {
        return IsLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s = TComponentAccessible::state();
        s.linked = IsLink();
        return s;
    }
    QStringList actionNames() const override {
        return IsLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && IsLink())
            QMetaObject::invokeMethod(static_cast<TLabel*>(widget()), &TLabel::Press,
                                      Qt::QueuedConnection);
    }
};

// A pick-only list: its picked item is its value and its text (what Orca
// reads as a combo box's value), its drop-down its one child.
class TListAccessible : public TComponentAccessible, public QAccessibleTextInterface {
public:
    explicit TListAccessible(const TReaderFacts& facts)
        : TComponentAccessible(facts, QAccessible::ComboBox) {}

    TComboBox* List() const { return static_cast<TComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return TComponentAccessible::interface_cast(type);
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
        QAccessible::State s = TComponentAccessible::state();
        s.expandable = true;
        s.expanded = List()->view() && List()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) List()->showPopup();
    }

    // The text: the picked item, read only.
    QString text(QAccessible::Text t) const override { return TComponentAccessible::text(t); }
    QString text(int start, int end) const override {
        const QString value = facts_.Value();
        start = std::clamp(start, 0, static_cast<int>(value.size()));
        end = std::clamp(end, start, static_cast<int>(value.size()));
        return value.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(facts_.Value().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // On the screen, where the folded list draws it: a review of the screen
    // reads only text it can place.
    QRect characterRect(int offset) const override {
        const QRect rect = List()->CharacterRect(offset);
        return rect.isEmpty() ? QRect() : QRect(List()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return List()->OffsetAt(List()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override { // one run, as an entry's
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// The window's children in the order a reader walks them, as on the other
// front ends; the toolkit would list them in the order they were made,
// which is the order they are painted in. What no reader is meant to read
// (the background, the hidden pictures) follows, as the toolkit lists it.
class TFormAccessible : public QAccessibleWidget {
public:
    // A frame, as a window with a title: Orca reads a filler's title for nothing.
    explicit TFormAccessible(TFormWindow* form) : QAccessibleWidget(form, QAccessible::Window) {}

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
        for (const TComponentId id : talvane::kReadingOrder)
            if (QObject* control = form->Control(id); rest.removeOne(control))
                ordered.append(control);
        return ordered + rest;
    }
};

// The announcements: a notification named by the last one.
class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<TAnnouncer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TFormWindow*>(object)) return new TFormAccessible(form);
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new TAnnouncerAccessible(announcer);
    // The card window: a frame named by its title, the card a graphic named
    // by its text alternative.
    if (auto* window = qobject_cast<TCardWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* picture = qobject_cast<TCardPicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    // By the widget's kind: a reader may ask while the window builds it,
    // before it knows which component it shows.
    const auto facts = TReaderFacts::Of(object);
    if (!facts) return nullptr;
    if (qobject_cast<TImage*>(object)) return new TPictureAccessible(*facts);
    if (qobject_cast<TLabel*>(object)) return new TLabelAccessible(*facts);
    if (qobject_cast<TComboBox*>(object)) return new TListAccessible(*facts);
    if (qobject_cast<TEdit*>(object)) return NewEntryAccessible(*facts);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

void RenewAccessible(QObject* component) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(component);
    if (!old) return;
    QAccessibleEvent gone(component, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent made(component, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}
