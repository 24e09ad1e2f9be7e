#include "qt/QtDesktop.h"

#include "form/Boxes.h"
#include "form/Components.h"
#include "qt/Convert.h"
#include "qt/RepeatsIgnored.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QGridLayout>
#include <QMessageBox>
#include <QUrl>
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

// A box with one OK button, owned by the window, modal for the whole
// program (every window disabled while it is open); returns once closed.
void Show(QMessageBox::Icon icon, const QString& title, const std::string& text, QWidget* owner) {
    QMessageBox box(icon, title, QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // A title and a close button, nothing to minimize or maximize: where
    // the client draws its own title bar (Wayland) it offers no more.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    FitCaption(box);
    const TRepeatsIgnored repeats(&box);
    box.exec();
}

} // namespace

void TQtDesktop::ShowWarning(const std::string& text, TClosed closed) {
    Show(QMessageBox::Warning, FromUtf8(talvane::kWarningBoxTitle), text, owner_);
    closed();
}

void TQtDesktop::ShowError(const std::string& text, TClosed closed) {
    Show(QMessageBox::Critical, title_, text, owner_);
    closed();
}

void TQtDesktop::OpenAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

talvane::TLocalTime TQtDesktop::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return {std::chrono::year{date.year()} / date.month() / date.day(),
            std::chrono::milliseconds{now.time().msecsSinceStartOfDay()}};
}

std::string TQtDesktop::DecimalSeparator() const {
    // The C library's numeric locale, which the system's own programs use
    // (QApplication has set it from the environment). Qt's locale data may
    // differ: for ar_EG and fa_IR it says U+066B where the system says ".".
    const char* separator = std::localeconv()->decimal_point;
    if (!separator || !*separator) return ".";
    return QString::fromLocal8Bit(separator).toStdString();
}
