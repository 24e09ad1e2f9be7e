// The desktop services: the two boxes as the user sees them, the text rules
// of the error display, the locale, and the application's safety net.
#include "Fakes.h"
#include "app/TApplication.h"
#include "ui/QtPlatform.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens real message boxes, reads them and closes them, and checks the text, title and locale
// rules. A box test hands Seen a call that blocks until its box closes; a timer queued beforehand
// fires inside that wait, copies the box into a TBoxSeen and clicks OK. Each _data slot fills the
// table that Qt Test runs the slot of the same name against, row by row. main builds the
// TApplication first, because the widgets and the exception test depend on it.
struct TBoxSeen {
    QString Title, Text;
    // The defaults match neither box, so a box that was never read fails the comparisons.
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    Qt::WindowModality Modality = Qt::NonModal;
    QWidget* Owner = nullptr;
};

class PlatformTest : public QObject {
    Q_OBJECT

    // Opens a box with open(), reads it while it is open and closes it.
    template <class Open>
    TBoxSeen Seen(Open open) {
        TBoxSeen seen;
        // Must be queued before open(), which does not return while the box is up; the box's own
        // event loop runs it. Capturing seen by reference works because Seen is still waiting
        // then.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                    box->windowModality(), box->parentWidget()};
            // Comes last, since the click ends the box and lets open() return.
            box->button(QMessageBox::Ok)->click();
        });
        open();
        return seen;
    }

private slots:
    void errorBoxTextAppendsAPeriod_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* message, const char* shown) {
            QTest::newRow(message) << QString::fromUtf8(message) << QString::fromUtf8(shown);
        };
        row("'2015-02-29' is not a valid date and time", "'2015-02-29' is not a valid date and time.");
        row("Floating point overflow", "Floating point overflow.");
        row("数值无效", "数值无效.");
        row("ends in a digit 9", "ends in a digit 9.");
        // The last character decides: '/' (0x2F) and the characters above it get a period, while
        // '.' (0x2E) and those below it, down to the blank, leave the text alone.
        row("path/", "path/.");
        row("colon:", "colon:.");
        row("semicolon;", "semicolon;.");
        row("question?", "question?.");
        row("already.", "already.");
        row("blank ", "blank ");
        row("bang!", "bang!");
        row("quote\"", "quote\"");
        row("apostrophe'", "apostrophe'");
        row("paren)", "paren)");
        row("comma,", "comma,");
        row("hyphen-", "hyphen-");
        // With no last character to judge, an empty message stays empty instead of becoming a lone
        // period.
        row("", "");
    }

    void errorBoxTextAppendsAPeriod() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/talvane" << "talvane";
        QTest::newRow("Windows") << "C:/Program Files/Talvane/TALVANE.EXE" << "Talvane";
        // The name is cut at the first dot, not the last. Its first letter keeps its case and the
        // rest is lowered, so MyApp gives Myapp, while talvane stays as it is.
        QTest::newRow("several dots") << "/opt/MyApp.Beta.exe" << "Myapp";
        QTest::newRow("no folder") << "TalVane" << "Talvane";
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void warningBox() {
        QWidget owner;
        TQtWarningBox warnings;
        const TBoxSeen seen = Seen([&] { warnings.Show(&owner, QStringLiteral("无效的数值")); });
        QCOMPARE(seen.Title, QStringLiteral("Talvane"));
        // Unchanged: the period rule belongs to the error box alone.
        QCOMPARE(seen.Text, QStringLiteral("无效的数值"));
        QCOMPARE(seen.Icon, QMessageBox::Warning);
        QCOMPARE(seen.Buttons, 1);
        QCOMPARE(seen.Owner, &owner);
    }

    void errorBox() {
        TQtErrorBox errors(QStringLiteral("talvane"));
        const TBoxSeen seen = Seen([&] { errors.Show(QStringLiteral("'2015-02-29' is not a valid date and time")); });
        QCOMPARE(seen.Title, QStringLiteral("talvane"));
        QCOMPARE(seen.Text, QStringLiteral("'2015-02-29' is not a valid date and time."));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, 1);
        QCOMPARE(seen.Modality, Qt::ApplicationModal);
    }

    // What escapes an event handler reaches the error box, and the program goes on.
    void theApplicationCatchesWhatAHandlerThrows() {
        class TThrower : public QObject {
        public:
            bool event(QEvent* e) override {
                if (e->type() == QEvent::User) throw std::runtime_error("'x' is not a valid date and time");
                return QObject::event(e);
            }
        } thrower;
        TQtErrorBox errors(QStringLiteral("talvane"));
        // The cast is unchecked and relies on main having created a TApplication.
        static_cast<TApplication*>(QCoreApplication::instance())->SetErrorBox(errors);
        const TBoxSeen seen = Seen([&] {
            QEvent event(QEvent::User);
            // sendEvent delivers within this call, so the catch and the box both happen while Seen
            // waits.
            QCoreApplication::sendEvent(&thrower, &event);
        });
        QCOMPARE(seen.Text, QStringLiteral("'x' is not a valid date and time."));
    }

    // Run by CTest under LC_ALL=C.UTF-8 and again under LC_ALL=de_DE.UTF-8.
    void localeSeparator() {
        if (!qEnvironmentVariableIsSet("LC_ALL")) QSKIP("runs under a set LC_ALL");
        // Any other value of LC_ALL expects the point.
        const bool comma = qEnvironmentVariable("LC_ALL") == QLatin1String("de_DE.UTF-8");
        const TQtLocale locale;
        QCOMPARE(locale.DecimalSeparator(), comma ? "," : ".");

        TFormFixture fixture;
        TForm1 form({fixture.Warnings, fixture.Errors, fixture.Browser, fixture.Clock, locale});
        // Both spellings mean 175, so the BMI is 70 / 1.75² = 22.857, shown rounded to two
        // decimals with the same separator.
        form.txtHeight->setText(comma ? "1,75e2" : "1.75e2");
        form.txtWeight->setText(QStringLiteral("70"));
        QTest::mouseClick(form.imgBtnCalc, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form.lblBmiMsg->Caption(), comma ? QStringLiteral("您的BMI值:22,86,体质:正常范围")
                                                  : QStringLiteral("您的BMI值:22.86,体质:正常范围"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    PlatformTest test;
    // qExec returns 0 only when no test failed, which CTest reads as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "PlatformTest.moc"
