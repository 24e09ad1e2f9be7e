/*
 * Until SetErrorBox has run there is no box, so a caught exception is thrown on; afterwards it is
 * shown and the event counts as unhandled.
 */
#include "app/TApplication.h"

#include <exception>

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (!errors_) throw;
        errors_->Show(QString::fromUtf8(error.what()));
        return false;
    }
}
