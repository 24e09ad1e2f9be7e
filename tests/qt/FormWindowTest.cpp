// The Qt window at work: what the user does with real mouse and key events
// reaches the form, and what the form decides shows in the widgets. The
// decisions themselves are tested without a toolkit in tests/form.
#include "form/Settings.h"
#include "tests/support/QtWindowTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using namespace std::chrono;
using namespace talvane;
using enum TComponentId;

class FormWindowTest : public TQtWindowTest {
    Q_OBJECT

    void Show() {
        form_->show();
        // QApplication::focusWidget() is null while no window is active, so every check of the
        // focus depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }

    static void Pick(QComboBox* list, const QString& item) {
        // findText() matches the whole text and gives -1 when the item is absent; the check then
        // prints the item that was sought. The pick itself goes to the free function of the same
        // name, which takes an index.
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        ::Pick(list, index);
    }

    // The day comes last because a new year or month rebuilds the day list. Picked before them, a
    // 31 could be gone again: changing 2016-01-31 to February leaves the day at 01.
    void PickBirthDate(const QString& year, const QString& month, const QString& day) {
        Pick(form_->List(cmbYear), year);
        Pick(form_->List(cmbMonth), month);
        Pick(form_->List(cmbDay), day);
    }

    // A double click as the window system may deliver it: a click, then a
    // double-click event, with or without a press before it, and a release.
    static void DoubleClick(QWidget* widget, bool secondPress, QPoint at = QPoint(10, 10)) {
        // This first click is complete, press and release, and so counts as a request of its own.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        if (secondPress) QTest::mousePress(widget, Qt::LeftButton, {}, at);
        // The event is built by hand because the press before it must be optional. Without that
        // press, the release below follows the double-click event directly.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                                Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &doubleClick);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    void Calculate(const QString& height, const QString& weight) {
        form_->Entry(txtHeight)->SetWholeText(height);
        form_->Entry(txtWeight)->SetWholeText(weight);
        Click(form_->Image(imgBtnCalc));
    }

    // The picture of the hidden component that holds the state.
    bool Shows(TImage* button, TComponentId calcState, TComponentId resetState) const {
        // Any button other than imgBtnCalc is taken for the reset button, so pass only these two.
        const TComponentId state = button == form_->Image(imgBtnCalc) ? calcState : resetState;
        return button->Picture() == form_->Picture(Component(state).Picture);
    }
    // The numbering crosses over between the buttons: the calculate button is pressed with img001
    // and released with img002, the reset button pressed with img004 and released with img003.
    bool ShowsPressed(TImage* button) const { return Shows(button, img001, img004); }
    bool ShowsReleased(TImage* button) const { return Shows(button, img002, img003); }

    void VerifyDefaults(const QString& month, const QString& day) {
        QCOMPARE(form_->List(cmbYear)->count(), 106);
        QCOMPARE(form_->List(cmbYear)->currentText(), QStringLiteral("2015"));
        QCOMPARE(form_->List(cmbMonth)->count(), 12);
        QCOMPARE(form_->List(cmbMonth)->currentText(), month);
        QCOMPARE(form_->List(cmbDay)->currentText(), day);
        QCOMPARE(form_->List(cmbMind)->currentText(), QStringLiteral("乐观"));
        QCOMPARE(form_->List(cmbMind)->count(), 4);
        QCOMPARE(form_->List(cmbSex)->currentText(), QStringLiteral("男"));
        QCOMPARE(form_->List(cmbSex)->count(), 2);
        QCOMPARE(form_->List(cmbSmoke)->currentText(), QStringLiteral("不吸烟"));
        QCOMPARE(form_->List(cmbSmoke)->count(), 2);
        QCOMPARE(form_->Entry(txtHeight)->WholeText(), QString());
        QCOMPARE(form_->Entry(txtWeight)->WholeText(), QString());
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(), QString());
        QCOMPARE(form_->Label(lblDieDate)->Caption(), QString());
        QCOMPARE(form_->Label(lblTimeLeft)->Caption(), QString());
    }

private slots:
    void firstView() {
        QCOMPARE(form_->List(cmbMind)->itemText(0), QStringLiteral("一般"));
        QCOMPARE(form_->List(cmbMind)->itemText(2), QStringLiteral("悲观"));
        QCOMPARE(form_->List(cmbMind)->itemText(3), QStringLiteral("伤感"));
        QCOMPARE(form_->List(cmbSex)->itemText(1), QStringLiteral("女"));
        QCOMPARE(form_->List(cmbSmoke)->itemText(0), QStringLiteral("吸烟"));
        VerifyDefaults(QStringLiteral("01"), QStringLiteral("01"));
        // The default month is January, hence 31 days.
        QCOMPARE(form_->List(cmbDay)->count(), 31);
        Show();
        QCOMPARE(QApplication::focusWidget(), form_->List(cmbYear));
    }

    void startsCentredOnTheScreen() {
        Show();
        const QRect screen = form_->screen()->geometry();
        // The frame is compared, not the client area, so the title bar counts towards the centre.
        // Vertically one pixel either way is accepted, since halving an odd height has to round.
        QCOMPARE(form_->frameGeometry().center().x(), screen.center().x());
        QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    void calculateThenReset() {
        Show();
        PickBirthDate("1990", "05", "20");
        Calculate("175", "70");
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QCOMPARE(form_->Label(lblDieDate)->Caption(), QStringLiteral("2088年04月25日 享年98岁"));
        QCOMPARE(form_->Label(lblTimeLeft)->Caption(), QStringLiteral("759月,或者23124天"));
        QVERIFY(Desktop().Warnings.empty());
        QVERIFY(Desktop().Errors.empty());

        QCOMPARE(form_->Label(lblDieDate)->toolTip(),
                 QStringLiteral("性别(男):90岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):"
                                "0岁\n合计:98岁"));

        Desktop().Clock = {year{2026} / March / 15, hours{9}};
        form_->Entry(txtHeight)->setFocus();
        Click(form_->Image(imgBtnReset));
        VerifyDefaults(QStringLiteral("03"), QStringLiteral("15"));
        QCOMPARE(form_->Label(lblDieDate)->toolTip(), QString());
        QCOMPARE(QApplication::focusWidget(), form_->List(cmbYear));
        QVERIFY(ShowsReleased(form_->Image(imgBtnCalc)));
        QVERIFY(ShowsReleased(form_->Image(imgBtnReset)));
    }

    // Arrow keys and typing pick like the mouse does.
    void keyboardPicksRebuildTheDayList() {
        Show();
        // 2016 is a leap year and the 31st does not exist in February, so the next key press has
        // to both shorten the list and replace the picked day.
        PickBirthDate("2016", "01", "31");
        form_->List(cmbMonth)->setFocus();
        QTest::keyClick(form_->List(cmbMonth), Qt::Key_Down);
        QCOMPARE(form_->List(cmbMonth)->currentText(), QStringLiteral("02"));
        QCOMPARE(form_->List(cmbDay)->count(), 29);
        // The lost 31st becomes the 1st, not the nearest day left, the 29th.
        QCOMPARE(form_->List(cmbDay)->currentText(), QStringLiteral("01"));
        form_->List(cmbYear)->setFocus();
        // The typed digits are searched for together as the start of an item, which moves the list
        // from 2016 to 2015; February then loses its 29th day.
        QTest::keyClicks(form_->List(cmbYear), QStringLiteral("2015"));
        QCOMPARE(form_->List(cmbYear)->currentText(), QStringLiteral("2015"));
        QCOMPARE(form_->List(cmbDay)->count(), 28);
    }

    void pressAndDragOffRunsNothing() {
        TImage* button = form_->Image(imgBtnCalc);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(ShowsPressed(button));
        QTest::mouseMove(button, QPoint(200, 10));
        QVERIFY(ShowsPressed(button));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(ShowsReleased(button));
        QVERIFY(Desktop().Warnings.empty()); // the empty height was never read
    }

    void otherButtonsPressButRunNothing_data() {
        // The button travels through the table as an int and is cast back where it is used.
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void otherButtonsPressButRunNothing() {
        QFETCH(int, button);
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("170"));
        for (TImage* picture : {form_->Image(imgBtnReset), form_->Image(imgBtnCalc)}) {
            QTest::mousePress(picture, Qt::MouseButton(button), {}, QPoint(10, 10));
            QVERIFY(ShowsPressed(picture));
            QTest::mouseRelease(picture, Qt::MouseButton(button), {}, QPoint(10, 10));
            QVERIFY(ShowsReleased(picture));
        }
        QCOMPARE(form_->Entry(txtHeight)->WholeText(), QStringLiteral("170"));
        QVERIFY(Desktop().Warnings.empty());
    }

    // The request runs, with its box, while the button still shows the pressed picture.
    void emptyHeightWarnsWhilePressed() {
        Show();
        bool pressedWhileOpen = false;
        Desktop().WhileBoxOpen = [&] { pressedWhileOpen = ShowsPressed(form_->Image(imgBtnCalc)); };
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("abc"));
        Click(form_->Image(imgBtnCalc));
        QCOMPARE(Desktop().Warnings, std::vector<std::string>{"无效的数值"});
        QVERIFY(pressedWhileOpen);
        QVERIFY(ShowsReleased(form_->Image(imgBtnCalc)));
        QCOMPARE(QApplication::focusWidget(), form_->Entry(txtHeight));
    }

    void doubleClickRunsTheRequestOnce() {
        for (const bool secondPress : {true, false}) {
            DoubleClick(form_->Image(imgBtnCalc), secondPress);
            QVERIFY(ShowsReleased(form_->Image(imgBtnCalc)));
        }
        QCOMPARE(Desktop().Warnings.size(), 2u);
    }

    void links_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        const QString home = QString::fromUtf8(kHomePageHost);
        QTest::newRow("lblHomePage") << "lblHomePage"
                                     << "http://" + home + "/";
        QTest::newRow("lblAd1") << "lblAd1"
                                << "http://" + home + "/15/280.html";
        QTest::newRow("lblAd2") << "lblAd2"
                                << "http://" + home + "/15/281.html";
        // The BMI message is a link even before a calculation has given it a caption.
        QTest::newRow("lblBmiMsg, empty") << "lblBmiMsg"
                                          << "http://" + QString::fromUtf8(kBmiInfoHost) + "/";
    }

    void links() {
        QFETCH(QString, label);
        QFETCH(QString, address);
        auto* link = form_->findChild<TLabel*>(label);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(Desktop().Addresses, std::vector<std::string>{address.toStdString()});
        DoubleClick(link, true, QPoint(2, 2));
        DoubleClick(link, false, QPoint(2, 2));
        QCOMPARE(Desktop().Addresses.size(), 3u); // a double click opens it once
        QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, 2));
        QCOMPARE(Desktop().Addresses.size(), 3u);
    }

    // The keyboard flow a user without a mouse follows, with real key events.
    void keyboardFlow() {
        Show();
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, modifiers);
        };
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Entry(txtHeight));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("175"));
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("70"));
        key(Qt::Key_Return);
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QVERIFY(ShowsReleased(form_->Image(imgBtnCalc)));

        // On to 计算, which shows its focus.
        TImage* calc = form_->Image(imgBtnCalc);
        const QImage unfocused = calc->grab().toImage();
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), calc);
        QVERIFY(calc->grab().toImage() != unfocused);

        // The date of death explains itself.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Label(lblDieDate));
        QVERIFY(form_->HintShown());
        QCOMPARE(form_->HintShown()->text(), form_->Label(lblDieDate)->toolTip());
        QVERIFY(form_->HintShown()->text().endsWith(QStringLiteral("合计:98岁")));

        // Enter opens a link.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Label(lblAd1));
        QVERIFY(!form_->HintShown());
        key(Qt::Key_Return);
        QCOMPARE(Desktop().Addresses,
                 std::vector<std::string>{"http://" + std::string(kHomePageHost) + "/15/280.html"});

        // Back to 重置: Space holds it down, its release resets.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        TImage* reset = form_->Image(imgBtnReset);
        QCOMPARE(QApplication::focusWidget(), reset);
        QTest::keyPress(reset, Qt::Key_Space);
        QVERIFY(ShowsPressed(reset));
        QTest::keyRelease(reset, Qt::Key_Space);
        QVERIFY(ShowsReleased(reset));
        VerifyDefaults(QStringLiteral("01"), QStringLiteral("01"));
        QCOMPARE(QApplication::focusWidget(), form_->List(cmbYear));
    }

    // A held Enter in a rejected entry is one press: one box, whatever its
    // repeats (the box's own ignoring of them is DesktopTest's).
    void aHeldEnterIsOnePress() {
        Show();
        QWidget* height = form_->Entry(txtHeight);
        height->setFocus();
        QTest::keyPress(height, Qt::Key_Return);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(height, &repeat);
        }
        QTest::keyRelease(height, Qt::Key_Return);
        QCOMPARE(Desktop().Warnings, std::vector<std::string>{"无效的数值"});
    }

    // Tab skips the empty BMI message and date of death, and comes round.
    void tabWalksTheTablesStops() {
        Show();
        QList<QWidget*> visited;
        // There are 13 stops and the walk starts on the year list, so the thirteenth Tab must be
        // back there.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        QList<QWidget*> expected;
        for (const TComponentId id :
             {cmbMonth, cmbDay, txtHeight, txtWeight, cmbMind, cmbSmoke, cmbSex, imgBtnCalc,
              imgBtnReset, lblHomePage, lblAd1, lblAd2, cmbYear})
            expected.append(form_->Control(id));
        QCOMPARE(visited, expected);
        // A click does not take the focus from where the keyboard left it.
        Click(form_->Image(imgBtnReset));
        QCOMPARE(QApplication::focusWidget(), form_->List(cmbYear));
    }

    // The Enter that closes the warning box is not a second press.
    void enterInAnEntryWarnsOnce() {
        Show();
        Desktop().WhileBoxOpen = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        form_->Entry(txtWeight)->setFocus();
        QTest::keyClick(form_->Entry(txtWeight), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Desktop().Warnings, std::vector<std::string>{"无效的数值"});
        QCOMPARE(QApplication::focusWidget(), form_->Entry(txtHeight));
        QVERIFY(ShowsReleased(form_->Image(imgBtnCalc)));
    }
};

} // namespace

// Supplies a main() that creates the QApplication and runs the private slots. The include after it
// is needed because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
