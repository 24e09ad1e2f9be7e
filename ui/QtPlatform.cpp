#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QGridLayout>
#include <QMessageBox>
#include <clocale>

namespace {

// The window icon, the title bar's buttons and its margins, beside the caption.
constexpr int kTitleBarDecorations = 120;

// A system box is never narrower than its caption needs; a window manager
// would otherwise cut «Talvane» over a short message to «T…e».
void FitCaption(QMessageBox& box) {
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout) return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarDecorations;
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

void TQtWarningBox::Show(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Talvane"), text, QMessageBox::Ok, owner);
    FitCaption(box);
    box.exec();
}

void TQtErrorBox::Show(const QString& text) {
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    FitCaption(box);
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
