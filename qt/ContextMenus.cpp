#include "qt/ContextMenus.h"

#include "form/Actions.h"
#include "qt/Convert.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

void TContextMenus::Watch(QWidget* widget, talvane::TComponentId component) {
    components_.insert(widget, component);
    widget->installEventFilter(this);
}

QMenu* TContextMenus::Open() const {
    return open_;
}

bool TContextMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return false;
    const auto found = components_.constFind(watched);
    if (found == components_.cend()) return false;
    const std::vector<talvane::TCommand> commands = form_.ContextMenu(*found);
    if (commands.empty()) return false;

    auto* widget = static_cast<QWidget*>(watched);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    const bool byMouse = request->reason() == QContextMenuEvent::Mouse;
    QMenu menu(widget);
    for (const talvane::TCommand command : commands) {
        const talvane::TAction& action = talvane::DesktopAction(command);
        QAction* item = menu.addAction(FromUtf8(action.Caption));
        item->setData(static_cast<int>(command));
        if (!action.KeyText.empty()) {
            item->setShortcut(QKeySequence(FromUtf8(action.KeyText), QKeySequence::PortableText));
            item->setShortcutVisibleInContextMenu(true);
        }
    }
    // From the keyboard: at the component, wherever the pointer rests, its
    // first item ready for Enter.
    if (!byMouse) menu.setActiveAction(menu.actions().constFirst());
    open_ = &menu;
    const QAction* picked =
        menu.exec(byMouse ? request->globalPos() : widget->mapToGlobal(widget->rect().center()));
    open_ = nullptr;
    if (picked) form_.Command(static_cast<talvane::TCommand>(picked->data().toInt()));
    return true;
}
