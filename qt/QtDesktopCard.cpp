// The card's actions on Qt: the clipboard, Qt's save and print dialogs,
// and the card window, which the owning window holds.
#include "form/Actions.h"
#include "qt/CardPainter.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/QtDesktop.h"
#include "qt/RepeatsIgnored.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

using talvane::TActionEnd;

// Whether the clipboard took the data: a clipboard that another client
// holds against us (an X server refuses a selection owner older than its
// last change) keeps showing that client's data.
bool Offered(QMimeData* data) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    return clipboard->mimeData() == data;
}

QMimeData* TextData(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
}

// The text, the PNG as image/png and the image for Qt's own readers (which
// the platform also offers in its other picture formats).
QMimeData* CardData(const std::string& text, const QImage& image, const QByteArray& png) {
    QMimeData* data = TextData(text);
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

} // namespace

void TQtDesktop::CopyCard(const std::string& text, const talvane::TCard& card, TEnded ended) {
    const QImage image = CardImage(card);
    const QByteArray png = PngOf(image);
    if (Offered(CardData(text, image, png)) || Offered(CardData(text, image, png)))
        ended({TActionEnd::Done});
    else if (Offered(TextData(text)))
        ended({TActionEnd::TextOnly});
    else
        ended({TActionEnd::Failed});
}

// Written beside the chosen file and renamed over it (QSaveFile), so a
// failure leaves neither a partial file nor the temporary one.
void TQtDesktop::SaveCard(const talvane::TCard& card, const std::string& fileName, TEnded ended) {
    const QString name = QString::fromStdString(fileName);
    const QString suffix = QFileInfo(name).suffix();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(owner_, FromUtf8(DesktopAction(talvane::TCommand::Save).AccessibleName),
                       QDir(pictures).filePath(name), QStringLiteral("*.") + suffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setWindowModality(Qt::ApplicationModal);
    const TRepeatsIgnored repeats(&dialog, TRepeatsIgnored::TUntil::Released);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        ended({TActionEnd::Cancelled});
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const QByteArray png = PngOf(CardImage(card));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit()) {
        ended({TActionEnd::Done});
        return;
    }
    file.cancelWriting();
    ended({TActionEnd::Failed,
           QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString()});
}

// Fitted to the page, centred; A4 unless the user picks another paper.
void TQtDesktop::PrintCard(const talvane::TCard& card, TEnded ended) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(
        QFileInfo(QString::fromStdString(talvane::CardFileName(Now().Date))).completeBaseName());
    QPrintDialog dialog(&printer, owner_);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const TRepeatsIgnored repeats(&dialog, TRepeatsIgnored::TUntil::Released);
    if (dialog.exec() != QDialog::Accepted) {
        ended({TActionEnd::Cancelled});
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) { // the printer's fault, which Qt has reported
        ended({TActionEnd::Failed});
        return;
    }
    const QRect page = painter.viewport();
    const qreal scale = std::min(static_cast<qreal>(page.width()) / talvane::kCardSize.Width,
                                 static_cast<qreal>(page.height()) / talvane::kCardSize.Height);
    painter.translate((page.width() - scale * talvane::kCardSize.Width) / 2,
                      (page.height() - scale * talvane::kCardSize.Height) / 2);
    painter.scale(scale, scale);
    PaintCard(painter, card);
    painter.end();
    ended({TActionEnd::Done});
}

void TQtDesktop::OpenCardWindow(const talvane::TCard& card) {
    if (auto* window = qobject_cast<TFormWindow*>(owner_.data())) window->OpenCardWindow(card);
}

void TQtDesktop::CloseCardWindow() {
    if (auto* window = qobject_cast<TFormWindow*>(owner_.data())) window->CloseCardWindow();
}
