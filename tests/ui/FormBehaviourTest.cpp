// The window at work: start-up, reset, the day list, the picture buttons,
// the calculation, the links and the error display.
#include "Fakes.h"
#include "ui/ClassicStyle.h"
#include "ui/Settings.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace std::chrono;

// Drives the whole window as a user would and checks what it shows, which boxes it opens and which
// addresses it hands to the browser. init() builds a new window on recording services for each
// test and each data row, with the clock at noon on 2025-01-01 unless the test moves it. The
// helpers pick list items, fill the entries and click the pictures; these clicks run their request
// before they return, so results can be read on the next line. Warnings and errors are recorded
// instead of shown, and a hook can look at the window while such a box would be open.
class FormBehaviourTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormFixture> fixture_;
    TForm1* form_ = nullptr;

    // Needed by tests that ask for the focus widget, since the application reports one only while
    // a window is active.
    void Show() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }

    // Picks by text rather than by position, so an item must be spelled as the list shows it, such
    // as "05" for May. When the item is missing, the check records a failure and leaves this
    // helper only; the calling test goes on.
    static void Pick(QComboBox* list, const QString& item) {
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        ::Pick(list, index);
    }

    // The day must come last, because picking a year or month rebuilds the day list. For
    // 2016-02-29 the item "29" can be found only once both 2016 and 02 are in place.
    void PickBirthDate(const QString& year, const QString& month, const QString& day) {
        Pick(form_->cmbYear, year);
        Pick(form_->cmbMonth, month);
        Pick(form_->cmbDay, day);
    }

    // A double click as the window system may deliver it: a click, then a
    // double-click event, with or without a press before it, and a release.
    static void DoubleClick(QWidget* widget, bool secondPress, QPoint at = QPoint(10, 10)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        if (secondPress) QTest::mousePress(widget, Qt::LeftButton, {}, at);
        // Built by hand so that the press before it can be left out; sendEvent delivers it before
        // returning.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, {});
        QApplication::sendEvent(widget, &doubleClick);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // The click is a press and a release inside the button, so the request has finished, boxes
    // included, when this returns.
    void Calculate(const QString& height, const QString& weight) {
        form_->txtHeight->setText(height);
        form_->txtWeight->setText(weight);
        Click(form_->imgBtnCalc);
    }

    // The calculate button shows img001 while pressed and img002 when released; the reset button
    // shows img004 and img003. A button other than the calculate one is taken for the reset
    // button.
    bool ShowsPressed(TImage* button) const {
        return button == form_->imgBtnCalc ? button->Picture() == form_->img001->Picture()
                                           : button->Picture() == form_->img004->Picture();
    }
    bool ShowsReleased(TImage* button) const {
        return button == form_->imgBtnCalc ? button->Picture() == form_->img002->Picture()
                                           : button->Picture() == form_->img003->Picture();
    }

    // Month and day are parameters because they follow the clock, while the year is 2015 whatever
    // the clock says. The length of the day list depends on the month, so callers check it
    // themselves.
    void VerifyDefaults(const QString& month, const QString& day) {
        // The years 1915 and 2020, both picked in these tests, span 106 years counting both ends.
        QCOMPARE(form_->cmbYear->count(), 106);
        QCOMPARE(form_->cmbYear->currentText(), QStringLiteral("2015"));
        QCOMPARE(form_->cmbMonth->count(), 12);
        QCOMPARE(form_->cmbMonth->currentText(), month);
        QCOMPARE(form_->cmbDay->currentText(), day);
        QCOMPARE(form_->cmbMind->currentText(), QStringLiteral("乐观"));
        QCOMPARE(form_->cmbMind->count(), 4);
        QCOMPARE(form_->cmbSex->currentText(), QStringLiteral("男"));
        QCOMPARE(form_->cmbSex->count(), 2);
        QCOMPARE(form_->cmbSmoke->currentText(), QStringLiteral("不吸烟"));
        QCOMPARE(form_->cmbSmoke->count(), 2);
        QCOMPARE(form_->txtHeight->text(), QString());
        QCOMPARE(form_->txtWeight->text(), QString());
        QCOMPARE(form_->lblBmiMsg->Caption(), QString());
        QCOMPARE(form_->lblDieDate->Caption(), QString());
        QCOMPARE(form_->lblTimeLeft->Caption(), QString());
    }

private slots:
    void initTestCase() { QApplication::setStyle(new TClassicStyle); }

    void init() {
        fixture_ = std::make_unique<TFormFixture>();
        form_ = &fixture_->Create();
    }

    void cleanup() {
        fixture_.reset();
        form_ = nullptr;
    }

    void firstView() {
        QCOMPARE(form_->cmbMind->itemText(0), QStringLiteral("一般"));
        QCOMPARE(form_->cmbMind->itemText(2), QStringLiteral("悲观"));
        QCOMPARE(form_->cmbMind->itemText(3), QStringLiteral("伤感"));
        QCOMPARE(form_->cmbSex->itemText(1), QStringLiteral("女"));
        QCOMPARE(form_->cmbSmoke->itemText(0), QStringLiteral("吸烟"));
        // Month and day come from the fixture's clock, 2025-01-01; January then gives the 31 days
        // checked next.
        VerifyDefaults(QStringLiteral("01"), QStringLiteral("01"));
        QCOMPARE(form_->cmbDay->count(), 31);
        Show();
        QCOMPARE(QApplication::focusWidget(), form_->cmbYear);
    }

    void startsCentredOnTheScreen() {
        Show();
        const QRect screen = form_->screen()->geometry();
        QCOMPARE(form_->frameGeometry().center().x(), screen.center().x());
        // The vertical centre may be off by one pixel, the horizontal one may not.
        QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    void calculateThenReset() {
        Show();
        PickBirthDate("1990", "05", "20");
        Calculate("175", "70");
        // 70 / 1.75² = 22.857, shown with two decimals as 22.86.
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        // A year of life counts as 365 days. 98 × 365 days from 1990-05-20 pass 25 leap days, so
        // the date falls 25 days before 2088-05-20, on 2088-04-25.
        QCOMPARE(form_->lblDieDate->Caption(), QStringLiteral("2088年04月25日 享年98岁"));
        // From noon on 2025-01-01 to 2088-04-25 is 23124.5 days; the half day is dropped.
        QCOMPARE(form_->lblTimeLeft->Caption(), QStringLiteral("759月,或者23124天"));
        QVERIFY(fixture_->Warnings.Texts.isEmpty());
        QVERIFY(fixture_->Errors.Messages.isEmpty());

        // The tooltip lists the parts of the sum: 90 + 3 + 5 + 0 = 98.
        QCOMPARE(form_->lblDieDate->toolTip(),
                 QStringLiteral("性别(男):90岁\n体质(正常范围):+3岁\n心态(乐观):+5岁\n抽烟(不吸烟):0岁\n合计:98岁"));

        // Moving the clock before the reset shows that the reset reads the time again instead of
        // keeping the start-up date.
        fixture_->Clock.Moment = {year{2026} / March / 15, hours{9}};
        // Focus is put elsewhere first, so that finding it on the year list afterwards proves the
        // reset moved it.
        form_->txtHeight->setFocus();
        Click(form_->imgBtnReset);
        VerifyDefaults(QStringLiteral("03"), QStringLiteral("15"));
        QCOMPARE(form_->lblDieDate->toolTip(), QString());
        QCOMPARE(QApplication::focusWidget(), form_->cmbYear);
        QVERIFY(ShowsReleased(form_->imgBtnCalc));
        QVERIFY(ShowsReleased(form_->imgBtnReset));
    }

    void selectionsReachTheEstimate() {
        PickBirthDate("1915", "01", "01");
        Pick(form_->cmbMind, QStringLiteral("悲观"));
        Pick(form_->cmbSmoke, QStringLiteral("吸烟"));
        Calculate("150", "90");
        // 90 / 1.5² is exactly 40, and a whole number is shown without decimals.
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("您的BMI值:40,体质:非常严重肥胖"));
        // 65 × 365 days from 1915-01-01 pass 16 leap days, so the date is 16 days before
        // 1980-01-01.
        QCOMPARE(form_->lblDieDate->Caption(), QStringLiteral("1979年12月16日 享年65岁"));
        // This death date lies before the clock's date, and the distance is still shown as a
        // positive number: 16453 days back from 2025-01-01.
        QCOMPARE(form_->lblTimeLeft->Caption(), QStringLiteral("540月,或者16453天"));
        PickBirthDate("2020", "12", "31");
        Pick(form_->cmbSex, QStringLiteral("女"));
        Pick(form_->cmbMind, QStringLiteral("乐观"));
        Pick(form_->cmbSmoke, QStringLiteral("不吸烟"));
        Calculate("175", "70");
        // Between 2020-12-31 and the end of 2123 there are 24 leap days, since 2100 has none,
        // which puts the date 24 days before 2123-12-31.
        QCOMPARE(form_->lblDieDate->Caption(), QStringLiteral("2123年12月07日 享年103岁"));
        QCOMPARE(form_->lblTimeLeft->Caption(), QStringLiteral("1187月,或者36132天"));
        // The other choices add 3 + 5 + 0 as for the man above, so 103 leaves 95 years for 女
        // against 90 for 男.
        QVERIFY(form_->lblDieDate->toolTip().endsWith(QStringLiteral("合计:103岁")));
    }

    // On a leap February the reset offers only 2015's days; the 29th falls back to the 1st.
    void resetInALeapFebruary() {
        fixture_->Clock.Moment = {year{2024} / February / 29, hours{8}};
        form_->ResetForm();
        QCOMPARE(form_->cmbDay->count(), 28);
        QCOMPARE(form_->cmbDay->currentText(), QStringLiteral("01"));
        Calculate("175", "70");
        QVERIFY(fixture_->Errors.Messages.isEmpty());
        // The birth date is now 2015-02-01. 98 × 365 days from there pass 24 leap days, so the
        // date is 24 days before 2113-02-01.
        QCOMPARE(form_->lblDieDate->Caption(), QStringLiteral("2113年01月08日 享年98岁"));
    }

    // The reset's own lists, whatever was picked before.
    void resetAfterPicks() {
        PickBirthDate("2016", "02", "29");
        // The 31st can be selected only if the list of 29 days is rebuilt for July before the day
        // is chosen.
        fixture_->Clock.Moment = {year{2025} / July / 31, hours{8}};
        form_->ResetForm();
        QCOMPARE(form_->cmbYear->currentText(), QStringLiteral("2015"));
        QCOMPARE(form_->cmbMonth->currentText(), QStringLiteral("07"));
        QCOMPARE(form_->cmbDay->count(), 31);
        QCOMPARE(form_->cmbDay->currentText(), QStringLiteral("31"));
    }

    void picksRebuildTheDayList_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("pickedYear");
        QTest::addColumn<QString>("pickedMonth");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("selected");
        // Each row gives a start date, the year and month picked next, the length of the new day
        // list and the day then selected. A day that still exists is kept, as the 28th and the
        // 30th are below; one that does not falls back to 01, as the 31st does here.
        QTest::newRow("2016-01-31, February") << "2016" << "01" << "31" << "2016" << "02" << 29 << "01";
        QTest::newRow("2016-02-29, 2015") << "2016" << "02" << "29" << "2015" << "02" << 28 << "01";
        QTest::newRow("2016-02-28, 2015") << "2016" << "02" << "28" << "2015" << "02" << 28 << "28";
        QTest::newRow("2015-04-30, May") << "2015" << "04" << "30" << "2015" << "05" << 31 << "30";
    }

    void picksRebuildTheDayList() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, pickedYear);
        QFETCH(QString, pickedMonth);
        QFETCH(int, days);
        QFETCH(QString, selected);
        PickBirthDate(year, month, day);
        // Both lists are picked even where the row changes just one, so picking the same value
        // again must not disturb the day.
        Pick(form_->cmbYear, pickedYear);
        Pick(form_->cmbMonth, pickedMonth);
        QCOMPARE(form_->cmbDay->count(), days);
        // Checks the last item too, so that a list of the right length must also end on the right
        // day.
        QCOMPARE(form_->cmbDay->itemText(days - 1), QString::number(days));
        QCOMPARE(form_->cmbDay->currentText(), selected);
    }

    // Arrow keys and typing pick like the mouse does.
    void keyboardPicksRebuildTheDayList() {
        Show();
        PickBirthDate("2016", "01", "31");
        form_->cmbMonth->setFocus();
        QTest::keyClick(form_->cmbMonth, Qt::Key_Down);
        QCOMPARE(form_->cmbMonth->currentText(), QStringLiteral("02"));
        QCOMPARE(form_->cmbDay->count(), 29);
        QCOMPARE(form_->cmbDay->currentText(), QStringLiteral("01"));
        form_->cmbYear->setFocus();
        // Typing in a list that is not editable searches it for the typed text, so the four digits
        // end on 2015.
        QTest::keyClicks(form_->cmbYear, QStringLiteral("2015"));
        QCOMPARE(form_->cmbYear->currentText(), QStringLiteral("2015"));
        QCOMPARE(form_->cmbDay->count(), 28);
    }

    // A pick in the other lists changes nothing else.
    void otherPicksChangeNothing() {
        PickBirthDate("2016", "02", "29");
        Pick(form_->cmbDay, QStringLiteral("10"));
        Pick(form_->cmbSex, QStringLiteral("女"));
        QCOMPARE(form_->cmbDay->count(), 29);
        QCOMPARE(form_->cmbDay->currentText(), QStringLiteral("10"));
    }

    void pressAndDragOffRunsNothing() {
        TImage* button = form_->imgBtnCalc;
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(ShowsPressed(button));
        // x = 200 is off the button; the pressed picture stays for as long as the mouse button is
        // held.
        QTest::mouseMove(button, QPoint(200, 10));
        QVERIFY(ShowsPressed(button));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(ShowsReleased(button));
        QVERIFY(fixture_->Warnings.Texts.isEmpty()); // the empty height was never read
    }

    void otherButtonsPressButRunNothing_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void otherButtonsPressButRunNothing() {
        QFETCH(int, button);
        // A reset would clear this height, and a calculation would warn about the empty weight, so
        // the checks after the loop would notice either request.
        form_->txtHeight->setText(QStringLiteral("170"));
        for (TImage* picture : {form_->imgBtnReset, form_->imgBtnCalc}) {
            QTest::mousePress(picture, Qt::MouseButton(button), {}, QPoint(10, 10));
            QVERIFY(ShowsPressed(picture));
            QTest::mouseRelease(picture, Qt::MouseButton(button), {}, QPoint(10, 10));
            QVERIFY(ShowsReleased(picture));
        }
        QCOMPARE(form_->txtHeight->text(), QStringLiteral("170"));
        QVERIFY(fixture_->Warnings.Texts.isEmpty());
    }

    // The request runs, with its box, while the button still shows the pressed picture.
    void emptyHeightWarnsWhilePressed() {
        Show();
        bool pressedWhileOpen = false;
        // The hook runs inside the warning's Show(), which is the one moment when the picture
        // during the box can be seen. It refers to a local variable, so it must not run after this
        // test ends.
        fixture_->Warnings.WhileOpen = [&] { pressedWhileOpen = ShowsPressed(form_->imgBtnCalc); };
        // The weight is wrong as well, but one warning is expected: the height is checked first
        // and ends the request.
        form_->txtWeight->setText(QStringLiteral("abc"));
        Click(form_->imgBtnCalc);
        QCOMPARE(fixture_->Warnings.Texts, QStringList{QStringLiteral("无效的数值")});
        QCOMPARE(fixture_->Warnings.Owners.value(0), form_);
        QVERIFY(pressedWhileOpen);
        QVERIFY(ShowsReleased(form_->imgBtnCalc));
        QCOMPARE(QApplication::focusWidget(), form_->txtHeight);
    }

    void rejectedEntries_data() {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("rejected"); // the entry selected and focused
        // The cases separate text that is no number from a number outside the range, each with its
        // own message for height and for weight. Where both entries are wrong, the height's
        // warning is the one given.
        QTest::newRow("height out of range") << "300" << "70" << "身高不在正常范围内" << "txtHeight";
        QTest::newRow("height with unit") << "170cm" << "" << "无效的数值" << "txtHeight";
        QTest::newRow("both bad, only height") << "abc" << "xyz" << "无效的数值" << "txtHeight";
        QTest::newRow("weight bad") << "175" << "abc" << "无效的体重数值" << "txtWeight";
        QTest::newRow("weight empty") << "175" << "" << "无效的体重数值" << "txtWeight";
        QTest::newRow("weight out of range") << "175" << "-1" << "体重不在正常范围内" << "txtWeight";
    }

    void rejectedEntries() {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QString, warning);
        QFETCH(QString, rejected);
        Show();
        // A marker in place of a result; it must survive, as a rejected entry leaves the earlier
        // results alone.
        form_->lblBmiMsg->SetCaption(QStringLiteral("before"));
        Calculate(height, weight);
        QCOMPARE(fixture_->Warnings.Texts, QStringList{warning});
        auto* entry = form_->findChild<QLineEdit*>(rejected);
        QLineEdit* other = entry == form_->txtHeight ? form_->txtWeight : form_->txtHeight;
        QCOMPARE(QApplication::focusWidget(), entry);
        // The whole text is selected, so typing replaces it; for an empty entry both sides are
        // empty.
        QCOMPARE(entry->selectedText(), entry->text());
        QVERIFY(!other->hasSelectedText());
        QCOMPARE(form_->txtHeight->text(), height);
        QCOMPARE(form_->txtWeight->text(), weight);
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("before"));
        QVERIFY(ShowsReleased(form_->imgBtnCalc));
    }

    void aBmiOfZeroShowsNothing() {
        form_->lblBmiMsg->SetCaption(QStringLiteral("before"));
        // Both values are within range, but 0.01 / 2.5² = 0.0016 is 0 at two decimals, and the
        // request then ends without a result, a warning or an error.
        Calculate("250", "0.01");
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("before"));
        QCOMPARE(form_->lblDieDate->Caption(), QString());
        QVERIFY(fixture_->Warnings.Texts.isEmpty());
        QVERIFY(fixture_->Errors.Messages.isEmpty());
    }

    // A birth date that does not exist: the BMI message, then the error box
    // (with the pressed picture); the earlier results stay.
    void aDateThatDoesNotExistEndsInTheErrorBox() {
        PickBirthDate("1990", "05", "20");
        // A first result with other numbers, BMI 22.5, so that the checks below can tell a label
        // that was updated from one that was left.
        Calculate("200", "90");
        const QString dieDate = form_->lblDieDate->Caption();
        PickBirthDate("2015", "02", "28");
        form_->cmbDay->addItem(QStringLiteral("29")); // no list offers it; put it there
        // Index 28 is the 29th item. Setting the index does not emit activated as a user's pick
        // does.
        form_->cmbDay->setCurrentIndex(28);
        bool pressedWhileOpen = false;
        fixture_->Errors.WhileOpen = [&] { pressedWhileOpen = ShowsPressed(form_->imgBtnCalc); };
        Calculate("175", "70");
        QCOMPARE(fixture_->Errors.Messages, QStringList{"'2015-02-29' is not a valid date and time"});
        QVERIFY(pressedWhileOpen);
        // The BMI message is already the new one, because it is set before the birth date is read.
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QCOMPARE(form_->lblDieDate->Caption(), dieDate);
        QVERIFY(ShowsReleased(form_->imgBtnCalc));
        // The program goes on.
        PickBirthDate("1990", "05", "20");
        Calculate("175", "70");
        QCOMPARE(form_->lblDieDate->Caption(), QStringLiteral("2088年04月25日 享年98岁"));
    }

    void anAbsurdlySmallHeightOverflows() {
        form_->lblBmiMsg->SetCaption(QStringLiteral("before"));
        // 1e-152 cm squares to 1e-308 m², and 250 divided by that is 2.5e310, above the largest
        // double of about 1.8e308. The error comes before the BMI message is set.
        Calculate("1e-152", "250");
        QCOMPARE(fixture_->Errors.Messages, QStringList{"Floating point overflow"});
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("before"));
        QVERIFY(ShowsReleased(form_->imgBtnCalc));
    }

    void theLocaleSeparator() {
        // Set after the window was built, so the separator must be read when calculating and not
        // just at start-up.
        fixture_->Locale.Separator = QStringLiteral(",");
        Calculate("175", "70");
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("您的BMI值:22,86,体质:正常范围"));
        // 1,7e2 is 170, and 72.25 / 1.7² = 25, which already belongs to 肥胖前期. An exponent is
        // accepted, and the separator applies to both entries.
        Calculate("1,7e2", "72,25");
        QCOMPARE(form_->lblBmiMsg->Caption(), QStringLiteral("您的BMI值:25,体质:肥胖前期"));
        // With a comma as the separator, a point makes the height invalid.
        Calculate("175.0", "70");
        QCOMPARE(fixture_->Warnings.Texts, QStringList{"无效的数值"});
    }

    void doubleClickRunsTheRequestOnce() {
        for (const bool secondPress : {true, false}) {
            DoubleClick(form_->imgBtnCalc, secondPress);
            QVERIFY(ShowsReleased(form_->imgBtnCalc));
        }
        // The height is empty, so each run gives one warning: two double clicks, one of each kind,
        // make two.
        QCOMPARE(fixture_->Warnings.Texts.size(), 2);
    }

    void links_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        // The expected addresses are built from the same host settings as the window's, so
        // changing a host does not break the test.
        const QString home = QString::fromUtf8(kHomePageHost);
        QTest::newRow("lblHomePage") << "lblHomePage" << "http://" + home + "/";
        QTest::newRow("lblAd1") << "lblAd1" << "http://" + home + "/15/280.html";
        QTest::newRow("lblAd2") << "lblAd2" << "http://" + home + "/15/281.html";
        // This label has no caption before a calculation, yet it must take the click.
        QTest::newRow("lblBmiMsg, empty") << "lblBmiMsg" << "http://" + QString::fromUtf8(kBmiInfoHost) + "/";
    }

    void links() {
        QFETCH(QString, label);
        QFETCH(QString, address);
        auto* link = form_->findChild<TLabel*>(label);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(fixture_->Browser.Opened, QStringList{address});
        DoubleClick(link, true, QPoint(2, 2));
        DoubleClick(link, false, QPoint(2, 2));
        // One from the single click and one from each of the two double clicks.
        QCOMPARE(fixture_->Browser.Opened.size(), 3); // a double click opens it once
        QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
        // Releasing outside the label cancels the click, as with the picture buttons, and the
        // right button opens nothing either.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, 2));
        QCOMPARE(fixture_->Browser.Opened.size(), 3);
    }

    void noKeyRunsTheCalculation() {
        Show();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // Eight steps, as many as the six lists and two entries together; neither picture may
            // take the focus on the way.
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget() != form_->imgBtnCalc);
                QVERIFY(QApplication::focusWidget() != form_->imgBtnReset);
            }
            QTest::keyClick(form_->txtHeight, key);
        }
        // Neither entry was given a number, so a calculation started by one of these keys would
        // have left a warning.
        QVERIFY(fixture_->Warnings.Texts.isEmpty());
    }
};

} // namespace

// Creates the application object before the tests run; the style and the widgets need it.
QTEST_MAIN(FormBehaviourTest)
#include "FormBehaviourTest.moc"
