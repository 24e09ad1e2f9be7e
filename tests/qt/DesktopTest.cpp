// The desktop's services on Qt: the two boxes as the user sees them, the
// clock and the locale.
#include "form/Boxes.h"
#include "qt/QtDesktop.h"
#include "qt/Translations.h"
#include "tests/support/QtWindowFixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using enum talvane::TComponentId;

struct TBoxSeen {
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    Qt::WindowModality Modality = Qt::NonModal;
    QWidget* Owner = nullptr;
    QString OkText;
    int Width = 0;
    Qt::WindowFlags Flags;
    bool ClosedAfterwards = false; // told it was closed, and only once it was
};

class DesktopTest : public QObject {
    Q_OBJECT

    // Opens a box with open(), reads it while it is open and closes it;
    // the box says it was closed only once it was.
    template <class Open> TBoxSeen Seen(Open open) {
        TBoxSeen seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = {box->windowTitle(),
                    box->text(),
                    box->icon(),
                    static_cast<int>(box->buttons().size()),
                    box->windowModality(),
                    box->parentWidget(),
                    box->button(QMessageBox::Ok)->text(),
                    box->width(),
                    box->windowFlags()};
            box->button(QMessageBox::Ok)->click();
        });
        open([&seen] { seen.ClosedAfterwards = !QApplication::activeModalWidget(); });
        return seen;
    }

private slots:
    // Both boxes owned by the window and modal, with one button, told closed
    // only once they are: the warning titled as the table says, the error
    // with the application's title.
    void boxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << false << QStringLiteral("无效的数值")
                                 << QString::fromUtf8(talvane::kWarningBoxTitle.data())
                                 << int(QMessageBox::Warning);
        QTest::newRow("error") << true
                               << QStringLiteral("'2015-02-29' is not a valid date and time.")
                               << QStringLiteral("talvane") << int(QMessageBox::Critical);
    }

    void boxes() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QWidget owner;
        TQtDesktop desktop(QStringLiteral("talvane"));
        desktop.SetOwner(&owner);
        const TBoxSeen seen = Seen([&](auto closed) {
            if (error)
                desktop.ShowError(text.toStdString(), closed);
            else
                desktop.ShowWarning(text.toStdString(), closed);
        });
        QCOMPARE(seen.Title, title);
        QCOMPARE(seen.Text, text);
        QCOMPARE(int(seen.Icon), icon);
        QCOMPARE(seen.Buttons, 1);
        QCOMPARE(seen.Modality, Qt::ApplicationModal);
        QCOMPARE(seen.Owner, &owner);
        QVERIFY(seen.ClosedAfterwards);
        // A title and a close button only: a Wayland client draws its own
        // title bar, which would otherwise offer to minimize and maximize a
        // box and cut its title for their buttons.
        QVERIFY(seen.Flags & Qt::WindowTitleHint);
        QVERIFY(seen.Flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(seen.Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // A held key is one press: the Enter held in a rejected entry repeats
    // into the box, which stays open until a key of its own is pressed.
    void aHeldKeyDoesNotCloseTheBox() {
        TQtDesktop desktop(QStringLiteral("Talvane"));
        bool openAfterRepeats = false;
        QTimer::singleShot(0, [&openAfterRepeats] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QWidget* ok = box->focusWidget() ? box->focusWidget() : box;
            for (int i = 0; i < 5; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(ok, &repeat);
            }
            openAfterRepeats = QApplication::activeModalWidget() == box;
            QTest::keyClick(ok, Qt::Key_Return);
        });
        bool closed = false;
        desktop.ShowWarning("无效的数值", [&closed] { closed = true; });
        QVERIFY(openAfterRepeats);
        QVERIFY(closed);
    }

    // Never narrower than the caption needs, however short the message.
    void boxesFitTheirCaption() {
        TQtDesktop desktop(QStringLiteral("Talvane"));
        const TBoxSeen warning =
            Seen([&](auto closed) { desktop.ShowWarning("无效的数值", closed); });
        const TBoxSeen error = Seen([&](auto closed) { desktop.ShowError("x.", closed); });
        const QFontMetrics metrics(QApplication::font());
        for (const TBoxSeen& seen : {warning, error})
            QVERIFY(seen.Width >= metrics.horizontalAdvance(seen.Title) + 100);
    }

    // Run by CTest under LC_ALL=C.UTF-8 and zh_CN.UTF-8: Qt's own texts
    // (the OK button, the entries' context menu) are in the user's language.
    void toolkitTextsInTheUsersLanguage() {
        if (!qEnvironmentVariableIsSet("LC_ALL")) QSKIP("runs under a set LC_ALL");
        const bool chinese = qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("zh_CN"));
        InstallToolkitTranslations(QCoreApplication::instance());
        TQtDesktop desktop(QStringLiteral("talvane"));
        const TBoxSeen seen = Seen([&](auto closed) { desktop.ShowWarning("无效的数值", closed); });
        QCOMPARE(seen.OkText, chinese ? QStringLiteral("确定") : QStringLiteral("OK"));
        QLineEdit entry;
        std::unique_ptr<QMenu> menu(entry.createStandardContextMenu());
        QStringList actions;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) actions << action->text();
        QVERIFY(actions.size() >= 6);
        QCOMPARE(actions.last().contains(chinese ? QStringLiteral("全选")
                                                 : QStringLiteral("Select All")),
                 true);
        // The program's own texts do not change.
        QCOMPARE(seen.Title, QStringLiteral("Talvane"));
        QCOMPARE(seen.Text, QStringLiteral("无效的数值"));
    }

    // Run by CTest under faketime, at dates beyond a nanosecond clock's
    // range (1677-09-21 to 2262-04-11): the reset shows today's month and day.
    void clockReadsTheSystemDate() {
        const QString expected = qEnvironmentVariable("TALVANE_EXPECTED_DATE");
        if (expected.isEmpty()) QSKIP("runs under faketime");
        TQtDesktop desktop(QStringLiteral("talvane"));
        const talvane::TLocalTime now = desktop.Now();
        QCOMPARE(QString::asprintf("%04d-%02u-%02u", static_cast<int>(now.Date.year()),
                                   static_cast<unsigned>(now.Date.month()),
                                   static_cast<unsigned>(now.Date.day())),
                 expected);

        TFormWindow form(desktop);
        QCOMPARE(form.List(cmbMonth)->currentText(), expected.mid(5, 2));
        QCOMPARE(form.List(cmbDay)->currentText(), expected.mid(8, 2));
    }

    // Run by CTest under LC_ALL=C.UTF-8, de_DE.UTF-8 and ar_EG.UTF-8: the
    // separator is the C library's, also where Qt's own data says U+066B.
    void localeSeparator() {
        if (!qEnvironmentVariableIsSet("LC_ALL")) QSKIP("runs under a set LC_ALL");
        const bool comma = qEnvironmentVariable("LC_ALL") == QLatin1String("de_DE.UTF-8");
        TQtDesktop desktop(QStringLiteral("talvane"));
        QCOMPARE(desktop.DecimalSeparator(), comma ? "," : ".");

        TFormWindow form(desktop);
        form.Entry(txtHeight)->SetWholeText(comma ? "1,755e2" : "1.755e2");
        form.Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        QTest::mouseClick(form.Image(imgBtnCalc), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form.Label(lblBmiMsg)->Caption(),
                 comma ? QStringLiteral("您的BMI值:22,73,体质:正常范围")
                       : QStringLiteral("您的BMI值:22.73,体质:正常范围"));
    }
};

} // namespace

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
