// What assistive technology sees of the window, in process. The same, and
// the change announcements (which need a platform bridge, absent offscreen),
// are checked from outside over AT-SPI by tests/accessibility.
#include "tests/support/QtFakes.h"
#include "ui/ClassicStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

using namespace talvane;
using enum TComponentId;

// Checks what a screen reader would be told about the window: the names of lists and entries, the
// role, state and action of the picture buttons, and the results after a press. Each test, and
// each row of a data table, gets a new window on recording services from init(), and cleanup()
// destroys it. The tests reach a control by its object name or its component id and ask Qt for its
// accessible interface through Of(). A press made that way is queued, so the tests that press must
// let the event loop run before they read the outcome.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormFixture> fixture_;
    TFormWindow* form_ = nullptr;

    // The interface belongs to Qt's accessibility cache, so callers use it without deleting it.
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

private slots:
    // Set once, before init() builds the first window; the application takes ownership of the
    // style.
    void initTestCase() { QApplication::setStyle(new TClassicStyle); }

    void init() {
        fixture_ = std::make_unique<TFormFixture>();
        form_ = &fixture_->Create();
    }

    void cleanup() { fixture_.reset(); }

    void listsAndEntriesAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        // The three date lists share the caption 生日, so each name adds its own unit, 年, 月 or 日, to
        // tell them apart.
        QTest::newRow("cmbYear") << "cmbYear"
                                 << "生日 年";
        QTest::newRow("cmbMonth") << "cmbMonth"
                                  << "生日 月";
        QTest::newRow("cmbDay") << "cmbDay"
                                << "生日 日";
        QTest::newRow("txtHeight") << "txtHeight"
                                   << "身高";
        QTest::newRow("txtWeight") << "txtWeight"
                                   << "体重";
        QTest::newRow("cmbSex") << "cmbSex"
                                << "性别";
        QTest::newRow("cmbMind") << "cmbMind"
                                 << "心态";
        QTest::newRow("cmbSmoke") << "cmbSmoke"
                                  << "抽烟";
    }

    void listsAndEntriesAreNamedByTheirCaptions() {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QCOMPARE(Of(form_->findChild<QWidget*>(component))->text(QAccessible::Name), name);
    }

    void pictureButtonsArePushButtons_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::newRow("imgBtnCalc") << "imgBtnCalc"
                                    << "计算";
        QTest::newRow("imgBtnReset") << "imgBtnReset"
                                     << "重置";
    }

    void pictureButtonsArePushButtons() {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QAccessibleInterface* button = Of(form_->findChild<QWidget*>(component));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), name);
        // The accessible state must agree with the widget's focus policy below: a reader can press
        // the button, but the keyboard cannot land on it.
        QVERIFY(!button->state().focusable);
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(form_->findChild<QWidget*>(component)->focusPolicy(), Qt::NoFocus);
    }

    // Pressed through the accessibility interface, "计算" runs the request,
    // from the event loop, and the results are read back as names.
    void pressingCalculateShowsTheResults() {
        form_->Entry(txtHeight)->setText(QStringLiteral("175"));
        form_->Entry(txtWeight)->setText(QStringLiteral("70"));
        Of(form_->Image(imgBtnCalc))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(), QString()); // not yet: queued
        // Waiting runs the event loop, which delivers the queued press. The death date is the one
        // to wait for because the BMI message is set before it.
        QTRY_VERIFY(!form_->Label(lblDieDate)->Caption().isEmpty());
        QCOMPARE(Of(form_->Label(lblBmiMsg))->text(QAccessible::Name),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QCOMPARE(Of(form_->Label(lblDieDate))->text(QAccessible::Name),
                 form_->Label(lblDieDate)->Caption());
        QCOMPARE(Of(form_->Label(lblTimeLeft))->text(QAccessible::Name),
                 form_->Label(lblTimeLeft)->Caption());
        // The label's name is the date itself, so the words that introduce it are given as the
        // description.
        QCOMPARE(Of(form_->Label(lblDieDate))->text(QAccessible::Description),
                 QStringLiteral("您的死亡时间是"));
        // After the run the button is back to its released picture, which img002 holds.
        QCOMPARE(form_->Image(imgBtnCalc)->Picture(), form_->Image(img002)->Picture());
    }

    void pressingResetResets() {
        form_->Entry(txtHeight)->setText(QStringLiteral("175"));
        Of(form_->Image(imgBtnReset))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The reset is queued as well, so the comparison is retried until the entry is empty.
        QTRY_COMPARE(form_->Entry(txtHeight)->text(), QString());
    }

    // The background is reached through Image() like the two picture buttons, but must not be
    // offered as something to press.
    void theBackgroundIsNotAButton() {
        QVERIFY(Of(form_->Image(imgMain))->role() != QAccessible::Button);
    }
};

} // namespace

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
