// The life card on the Qt window under a real X server (run-display.sh:
// Xvfb and openbox), as the user meets it: keys and clicks come through
// the server (xdotool), the clipboard is read back from outside (xclip),
// the save goes through Qt's own dialog, the print to a PDF file that
// poppler's pdfinfo reads. Every wait is on an event: a window shown, a
// process ended, a file there once the action that writes it has returned.
#include "form/Actions.h"
#include "qt/CardPainter.h"
#include "qt/CardWindow.h"
#include "qt/ClassicStyle.h"
#include "qt/Convert.h"
#include "tests/qt/CardFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace talvane;
using enum TComponentId;

template <class Done> void WaitUntil(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs a program while the event loop goes on (the clipboard's owner must
// answer it); its output.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    WaitUntil([&process] { return process.state() == QProcess::NotRunning; });
    return process.readAllStandardOutput();
}

// Input through the X server, as a user gives it; the server holds it
// for the program until its loop reads it.
void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}
void Keys(const QStringList& keys) {
    Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
            keys);
}
void Type(const QString& text) {
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}
void ClickAt(QPoint global, int button = 1) {
    Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QString::number(button)});
}
void ClickOn(QWidget* widget, int button = 1) {
    ClickAt(widget->mapToGlobal(widget->rect().center()), button);
}

QByteArray Clipboard(const QString& target) {
    return Run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                         QStringLiteral("-o"), QStringLiteral("-t"), target});
}

class CardDisplayTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<TQtDesktopAtFixedNow> desktop_;
    std::unique_ptr<TFormWindow> form_;

    QString Pictures() const { return home_.filePath(QStringLiteral("Pictures")); }
    const TCard& Card() const { return *form_->Form().Card(); }

    static void Activate(QWidget* window) {
        window->activateWindow();
        WaitUntil([window] { return window->isActiveWindow(); });
    }

    // A key the focused entry shows once it has read every key before it.
    void Settle() {
        QLineEdit* entry = form_->Entry(txtHeight);
        entry->setFocus(Qt::OtherFocusReason);
        const QString before = entry->text();
        Keys({QStringLiteral("1")});
        WaitUntil([&] { return entry->text() != before; });
    }

    // Copied: its clipboard offers the text and the PNG, read from outside.
    void ExpectCopied() {
        const QStringList targets = QString::fromUtf8(Clipboard(QStringLiteral("TARGETS")))
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(targets.contains(QStringLiteral("text/plain")), qPrintable(targets.join(' ')));
        QVERIFY2(targets.contains(QStringLiteral("image/png")), qPrintable(targets.join(' ')));
        // In UTF-8 as text/plain, and as the X programs' own UTF8_STRING.
        for (const QString& target : {QStringLiteral("text/plain"), QStringLiteral("UTF8_STRING")})
            QCOMPARE(QString::fromUtf8(Clipboard(target)), kExampleResults);
        QCOMPARE(Clipboard(QStringLiteral("image/png")), PngOf(CardImage(Card())));
    }

    // The window as the server shows it, frame and all, into the folder
    // the run was given, if any.
    static void Screenshot(QWidget* window, const QString& name) {
        const QString shots = qEnvironmentVariable("TALVANE_SCREENSHOTS");
        if (shots.isEmpty()) return;
        window->repaint(); // on the screen now, not at the loop's next turn
        Run(QStringLiteral("import"),
            {QStringLiteral("-frame"), QStringLiteral("-window"), QString::number(window->winId()),
             QDir(shots).filePath(name)});
    }

    // The save dialog, once active: the name typed, Enter.
    static void SaveAs(QFileDialog* dialog, const QString& name) {
        QCOMPARE(dialog->directory().absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        Keys({QStringLiteral("ctrl+a")});
        Type(name);
        Keys({QStringLiteral("Return")});
    }

private slots:
    void initTestCase() {
        QVERIFY(qgetenv("QT_QPA_PLATFORM") == "xcb");
        QApplication::setStyle(new TClassicStyle);
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(QDir().mkpath(Pictures()));
    }

    void init() {
        desktop_ = std::make_unique<TQtDesktopAtFixedNow>();
        form_ = std::make_unique<TFormWindow>(*desktop_);
        desktop_->SetOwner(form_.get());
        form_->show();
        Activate(form_.get());
    }
    void cleanup() {
        form_.reset();
        desktop_.reset();
    }

    // Ctrl+C after a calculation: the three results as text and the card as
    // a PNG, for any program that asks.
    void ctrlCCopiesTheResultsAndTheCard() {
        CalculateTheExample(*form_);
        form_->List(cmbYear)->setFocus(Qt::TabFocusReason);
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        Keys({QStringLiteral("ctrl+c")});
        WaitUntil([&changed] { return !changed.isEmpty(); });
        ExpectCopied();
    }

    // Ctrl+S: Qt's own dialog in the Pictures folder; the PNG written.
    void ctrlSSavesThePng() {
        CalculateTheExample(*form_);
        const TWhenShown<QFileDialog> dialog(
            [](QFileDialog* shown) { SaveAs(shown, QStringLiteral("card")); },
            QEvent::WindowActivate);
        Keys({QStringLiteral("ctrl+s")});
        const QString saved = QDir(Pictures()).filePath(QStringLiteral("card.png"));
        WaitUntil([&] { return QFile::exists(saved); });
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), PngOf(CardImage(Card())));
        QCOMPARE(QDir(Pictures()).entryList(QDir::Files | QDir::Hidden), QStringList{"card.png"});
        QFile::remove(saved);
    }

    // Ctrl+P, printed to a PDF file: one A4 page.
    void ctrlPPrintsOneA4Page() {
        CalculateTheExample(*form_);
        const QString pdf = home_.filePath(QStringLiteral("card.pdf"));
        const TWhenShown<QPrintDialog> dialog(
            [&pdf](QPrintDialog* shown) {
                // Print to File, the dialog's one without a printer: its file name.
                QLineEdit* name = nullptr;
                for (QLineEdit* entry : shown->findChildren<QLineEdit*>())
                    if (entry->isVisible()) name = entry;
                QVERIFY(name);
                ClickOn(name);
                Keys({QStringLiteral("ctrl+a")});
                Type(pdf);
                Keys({QStringLiteral("Return")});
            },
            QEvent::WindowActivate);
        Keys({QStringLiteral("ctrl+p")});
        WaitUntil([&] { return dialog.Seen() && !QApplication::activeModalWidget(); });
        const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    }

    // By the mouse: a right click on the date of death, 查看我的一生; in the
    // card window a click on 保存图片…, the dialog, the PNG; the window's
    // close button.
    void byMouse() {
        CalculateTheExample(*form_);
        const TWhenShown<QMenu> menu([](QMenu* shown) {
            ClickAt(
                shown->mapToGlobal(shown->actionGeometry(shown->actions().constFirst()).center()));
        });
        ClickOn(form_->Label(lblDieDate), 3);
        WaitUntil([&] { return form_->CardWindow() && form_->CardWindow()->isActiveWindow(); });
        TCardWindow* window = form_->CardWindow();
        QCOMPARE(window->Picture()->accessibleName(),
                 QString::fromStdString(Card().TextAlternative));
        Screenshot(window, QStringLiteral("card-window.png"));

        const TWhenShown<QFileDialog> dialog(
            [](QFileDialog* shown) { SaveAs(shown, QStringLiteral("by-mouse")); },
            QEvent::WindowActivate);
        ClickOn(window->Control(TCardComponentId::btnSave));
        const QString saved = QDir(Pictures()).filePath(QStringLiteral("by-mouse.png"));
        WaitUntil([&] { return QFile::exists(saved); });
        QFile::remove(saved);

        QPointer<TCardWindow> open = window;
        window->close();
        WaitUntil([&] { return !open; });
    }

    // By keys: Shift+F10 on the date of death, Enter (its first item, 查看我的一生);
    // in the card window Tab to 复制结果, Space; Escape closes it. The menu key
    // on the BMI message, Down, Enter: 复制结果.
    void byKeys() {
        CalculateTheExample(*form_);
        form_->Label(lblDieDate)->setFocus(Qt::TabFocusReason);
        const TWhenShown<QMenu> menu([](QMenu*) { Keys({QStringLiteral("Return")}); });
        Keys({QStringLiteral("shift+F10")});
        WaitUntil([&] { return form_->CardWindow() && form_->CardWindow()->isActiveWindow(); });
        QPointer<TCardWindow> window = form_->CardWindow();
        QCOMPARE(QApplication::focusWidget(), window->Picture());

        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        Keys({QStringLiteral("Tab"), QStringLiteral("space")});
        WaitUntil([&changed] { return !changed.isEmpty(); });
        ExpectCopied();
        Keys({QStringLiteral("Escape")});
        WaitUntil([&] { return (!window || !window->isVisible()) && form_->isActiveWindow(); });

        form_->Label(lblBmiMsg)->setFocus(Qt::TabFocusReason);
        changed.clear();
        const TWhenShown<QMenu> second([](QMenu*) {
            Keys({QStringLiteral("Down"), QStringLiteral("Return")});
        });
        Keys({QStringLiteral("Menu")});
        WaitUntil([&changed] { return !changed.isEmpty(); });
        QVERIFY(second.Seen());
        ExpectCopied();
    }

    void nothingWithoutACard_data() {
        QTest::addColumn<bool>("reset");
        QTest::newRow("before a calculation") << false;
        QTest::newRow("after 重置") << true;
    }

    // The keys and the menu do nothing: no dialog, no menu, the clipboard
    // untouched.
    void nothingWithoutACard() {
        QFETCH(bool, reset);
        if (reset) {
            CalculateTheExample(*form_);
            Click(form_->Image(imgBtnReset));
        }
        const TWhenShown<QDialog> dialog([](QDialog* shown) { shown->reject(); });
        const TWhenShown<QMenu> menu([](QMenu* shown) { shown->close(); });
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        form_->List(cmbYear)->setFocus(Qt::TabFocusReason);
        Keys({QStringLiteral("ctrl+c"), QStringLiteral("ctrl+s"), QStringLiteral("ctrl+p")});
        ClickOn(form_->Label(lblBmiMsg), 3);
        Settle();
        QVERIFY(!dialog.Seen());
        QVERIFY(!menu.Seen());
        QVERIFY(changed.isEmpty());
    }

    // A clipboard another program took after the last X event the program
    // had: the X server refuses it the clipboard (an owner's time must be
    // later than the last change), once and again; the box says so.
    void aRefusedClipboardIsSaid() {
        CalculateTheExample(*form_);
        // Owned by none: the reads below, which block this loop, must never
        // ask this program, which cannot answer them then.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(
            QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"),
                               QStringLiteral("printf other | xclip -selection clipboard -i")}),
            0);
        // Until it holds it, read synchronously: the program's own loop
        // must not run, or the server's news of the change renews its time.
        for (;;) {
            QProcess read;
            read.start(
                QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
            read.waitForFinished(-1);
            if (read.readAllStandardOutput() == "other") break;
        }
        QString box;
        const TWhenShown<QMessageBox> shown([&box](QMessageBox* b) {
            box = b->text();
            b->button(QMessageBox::Ok)->click();
        });
        QWidget* list = form_->List(cmbYear);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier); // in process: no newer time
        WaitUntil([&] { return !box.isEmpty(); });
        QCOMPARE(box, FromUtf8(kCopyRefusedText));
        QCOMPARE(Clipboard(QStringLiteral("UTF8_STRING")), QByteArray("other"));

        // Copied again, as the box asks, by a key the server times: taken.
        list->setFocus(Qt::TabFocusReason);
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        Keys({QStringLiteral("ctrl+c")});
        WaitUntil([&changed] { return !changed.isEmpty(); });
        ExpectCopied();
    }
};

} // namespace

QTEST_MAIN(CardDisplayTest)
#include "CardDisplayTest.moc"
