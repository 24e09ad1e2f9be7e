#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <clocale>

void TQtWarningBox::Show(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Talvane"), text, QMessageBox::Ok, owner);
    box.exec();
}

void TQtErrorBox::Show(const QString& text) {
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TQtBrowser::Open(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

talvane::TLocalTime TQtClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return {std::chrono::year{date.year()} / date.month() / date.day(),
            std::chrono::milliseconds{now.time().msecsSinceStartOfDay()}};
}

QString TQtLocale::DecimalSeparator() const {
    // The C library's numeric locale, which the system's own programs use
    // (QApplication has set it from the environment). Qt's locale data may
    // differ: for ar_EG and fa_IR it says U+066B where the system says ".".
    const QString separator = QString::fromLocal8Bit(std::localeconv()->decimal_point);
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}
