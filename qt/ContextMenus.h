// The context menus the form lists (TForm1::ContextMenu): on a component
// whose menu the form fills, a right click, the menu key or Shift+F10 opens
// its actions with their keys beside them, and the one picked goes to the
// form as its command; on any other the widget's own menu, if any, opens.
// One event filter for all of them.
#pragma once

#include "form/UFrmMain.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QMenu;

class TContextMenus final : public QObject {
public:
    TContextMenus(talvane::TForm1& form, QObject* parent) : QObject(parent), form_(form) {}

    // Opens the form's menu of component on widget.
    void Watch(QWidget* widget, talvane::TComponentId component);

    // The menu while it is open.
    QMenu* Open() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    talvane::TForm1& form_;
    QHash<QObject*, talvane::TComponentId> components_;
    QPointer<QMenu> open_;
};
