// The card's actions on Qt's desktop, offscreen: what the clipboard is
// given, the save dialog's suggestion, a save cancelled or refused by its
// folder, a print cancelled. The same through a real display, and the
// clipboard and a printed page read back from outside, are CardDisplayTest's.
#include "form/Actions.h"
#include "qt/CardPainter.h"
#include "qt/CardWindow.h"
#include "qt/ClassicStyle.h"
#include "qt/Convert.h"
#include "tests/qt/CardFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace {

using namespace talvane;
using enum TComponentId;

// Types into the save dialog's focused name, as the user would, closes the
// completions a path may have opened, and presses Enter.
void TypeName(QFileDialog* dialog, const QString& name) {
    QWidget* entry = dialog->focusWidget();
    QVERIFY(entry);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, name);
    if (QWidget* completions = QApplication::activePopupWidget())
        QTest::keyClick(completions, Qt::Key_Escape);
    QTest::keyClick(entry, Qt::Key_Return);
}

class CardDesktopTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QByteArray savedHome_;
    std::unique_ptr<TQtDesktopAtFixedNow> desktop_;
    std::unique_ptr<TFormWindow> form_;

    const TCard& Card() { return *form_->Form().Card(); }
    QString Pictures() const { return home_.filePath(QStringLiteral("Pictures")); }

    // The save through the form as the user asks for it, with the box it
    // ends in, if any, read and closed.
    QString SaveWith(const std::function<void(QFileDialog*)>& work) {
        QString box;
        const TWhenShown<QMessageBox> boxShown([&box](QMessageBox* shown) {
            box = shown->text();
            shown->button(QMessageBox::Ok)->click();
        });
        const TWhenShown<QFileDialog> dialogShown(work);
        form_->Form().Command(TCommand::Save);
        if (!dialogShown.Seen()) QTest::qFail("no save dialog", __FILE__, __LINE__);
        return box;
    }

private slots:
    void initTestCase() {
        QApplication::setStyle(new TClassicStyle);
        // The user's Pictures folder, in a home of the test's own.
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(QDir().mkpath(Pictures()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), Pictures());
    }
    void cleanupTestCase() {
        qputenv("HOME", savedHome_);
        qunsetenv("XDG_CONFIG_HOME");
    }

    void init() {
        desktop_ = std::make_unique<TQtDesktopAtFixedNow>();
        form_ = std::make_unique<TFormWindow>(*desktop_);
        desktop_->SetOwner(form_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        CalculateTheExample(*form_);
        for (const QString& name : QDir(Pictures()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(Pictures()).filePath(name));
    }
    void cleanup() {
        form_.reset();
        desktop_.reset();
    }

    // The results as text, the card as PNG (the saved file's bytes) and as
    // Qt's image.
    void copyGivesTheTextAndThePicture() {
        QGuiApplication::clipboard()->clear();
        form_->Form().Command(TCommand::Copy);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), kExampleResults);
        QCOMPARE(data->data(QStringLiteral("image/png")), PngOf(CardImage(Card())));
        QCOMPARE(qvariant_cast<QImage>(data->imageData()), CardImage(Card()));
    }

    // Suggested as today's name in the user's Pictures folder; written
    // whole under the name chosen, nothing else left beside it.
    void saveWritesThePng() {
        QString suggested, folder, title;
        const QString box = SaveWith([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            suggested = qobject_cast<QLineEdit*>(dialog->focusWidget())->text();
            TypeName(dialog, QStringLiteral("mine"));
        });
        QCOMPARE(box, QString());
        QCOMPARE(title, FromUtf8(DesktopAction(TCommand::Save).AccessibleName));
        QCOMPARE(folder, Pictures());
        QCOMPARE(suggested, QStringLiteral("talvane-20250101.png"));
        QCOMPARE(QDir(Pictures()).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.png"});
        QFile saved(QDir(Pictures()).filePath(QStringLiteral("mine.png")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), PngOf(CardImage(Card())));
    }

    void aCancelledSaveDoesNothing() {
        const QString box = SaveWith(
            [](QFileDialog* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); });
        QCOMPARE(box, QString());
        QCOMPARE(QDir(Pictures()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void aFolderThatCannotBeWritten_data() {
        QTest::addColumn<bool>("byPermission");
        QTest::newRow("a folder without write permission") << true;
        // Taken away (a disk pulled out) as the dialog closed.
        QTest::newRow("a folder gone") << false;
    }

    // The box in the window's words naming the folder, and no file there.
    void aFolderThatCannotBeWritten() {
        QFETCH(bool, byPermission);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        if (byPermission) {
            if (geteuid() == 0) QSKIP("permissions do not hold for root");
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString name = QStringLiteral("talvane-20250101.png");
        const QString box = SaveWith([&](QFileDialog* dialog) {
            if (!byPermission)
                connect(dialog, &QFileDialog::fileSelected, dialog,
                        [folder] { QDir(folder).removeRecursively(); });
            dialog->setDirectory(folder); // where the user goes
            TypeName(dialog, name);
        });
        QCOMPARE(box, QString::fromStdString(
                          SaveFailedText(QDir::toNativeSeparators(folder).toStdString())));
        if (byPermission) {
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{});
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            QVERIFY(!QFileInfo::exists(folder));
        }
    }

    // Enter held on the card window's 保存图片… opens the dialog once, and its
    // repeats do not press the dialog's Save; a key pressed afresh there
    // repeats as it should.
    void aHeldEnterDoesNotSave() {
        form_->Form().Command(TCommand::ViewLife);
        QWidget* save = form_->CardWindow()->Control(TCardComponentId::btnSave);
        save->setFocus(Qt::TabFocusReason);
        bool openAfterRepeats = false;
        QString typed;
        const TWhenShown<QFileDialog> shown([&](QFileDialog* dialog) {
            QWidget* entry = dialog->focusWidget();
            for (int i = 0; i < 5; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(entry, &repeat);
            }
            openAfterRepeats = dialog->isVisible();
            QTest::keyClick(entry, Qt::Key_End);
            for (const bool repeat : {false, true, true}) {
                QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(),
                                    repeat);
                QApplication::sendEvent(entry, &backspace);
            }
            typed = qobject_cast<QLineEdit*>(entry)->text();
            dialog->reject();
        });
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(save, &press);
        QVERIFY(shown.Seen());
        QVERIFY(openAfterRepeats);
        QCOMPARE(typed, QStringLiteral("talvane-20250101."));
        QCOMPARE(QDir(Pictures()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // On A4 unless the user picks another paper; closed without printing,
    // nothing is said.
    void aCancelledPrintDoesNothing() {
        QPageSize::PageSizeId paper = QPageSize::Custom;
        const TWhenShown<QPrintDialog> shown([&paper](QPrintDialog* dialog) {
            paper = dialog->printer()->pageLayout().pageSize().id();
            dialog->reject();
        });
        const TWhenShown<QMessageBox> box([](QMessageBox* b) { b->reject(); });
        form_->Form().Command(TCommand::Print);
        QVERIFY(shown.Seen());
        QCOMPARE(paper, QPageSize::A4);
        QVERIFY(!box.Seen());
        QVERIFY(!form_->Form().Busy());
    }
};

} // namespace

QTEST_MAIN(CardDesktopTest)
#include "CardDesktopTest.moc"
