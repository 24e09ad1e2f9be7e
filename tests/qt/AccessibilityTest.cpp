// What assistive technology sees of the window, in process. The same, and
// the change announcements (which need a platform bridge, absent offscreen),
// are checked from outside over AT-SPI by tests/accessibility.
#include "qt/ClassicStyle.h"
#include "tests/support/QtWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <map>

namespace {

using namespace talvane;
using enum TComponentId;

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormFixture> fixture_;
    TFormWindow* form_ = nullptr;

    static QString FromUtf8(std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

private slots:
    void initTestCase() { QApplication::setStyle(new TClassicStyle); }

    void init() {
        fixture_ = std::make_unique<TFormFixture>();
        form_ = &fixture_->Create();
    }

    void cleanup() { fixture_.reset(); }

    // Every component the table names or describes, as the table says.
    void namedAsTheTableSays_data() {
        QTest::addColumn<int>("id");
        for (const TComponent& c : kComponents)
            if (!c.AccessibleName.empty() || !c.AccessibleDescription.empty())
                QTest::newRow(c.Name.data()) << static_cast<int>(c.Id);
    }

    void namedAsTheTableSays() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        QAccessibleInterface* accessible = Of(form_->Control(c.Id));
        if (!c.AccessibleName.empty())
            QCOMPARE(accessible->text(QAccessible::Name), FromUtf8(c.AccessibleName));
        QCOMPARE(accessible->text(QAccessible::Description), FromUtf8(c.AccessibleDescription));
        const std::map<TRole, QAccessible::Role> roles = {
            {TRole::ComboBox, QAccessible::ComboBox},
            {TRole::EditableText, QAccessible::EditableText},
            {TRole::PushButton, QAccessible::Button},
        };
        if (roles.contains(c.Role)) QCOMPARE(accessible->role(), roles.at(c.Role));
    }

    void pictureButtonsArePushButtons_data() {
        QTest::addColumn<int>("id");
        for (const TComponent& c : kComponents)
            if (c.Role == TRole::PushButton) QTest::newRow(c.Name.data()) << static_cast<int>(c.Id);
    }

    void pictureButtonsArePushButtons() {
        QFETCH(int, id);
        QWidget* widget = form_->Control(static_cast<TComponentId>(id));
        QAccessibleInterface* button = Of(widget);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(button->state().focusable);
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QVERIFY(!button->state().focused);
        widget->setFocus();
        QVERIFY(button->state().focused);
    }

    // The links are links, pressed like a click; the BMI message only once
    // it shows text: until then the reader is not shown it at all.
    void linksAreLinksWhileTheyShowText() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        for (const TComponentId id : {lblHomePage, lblAd1, lblAd2}) {
            QAccessibleInterface* link = Of(form_->Control(id));
            QCOMPARE(link->role(), QAccessible::Link);
            QCOMPARE(link->text(QAccessible::Name), form_->Label(id)->Caption());
            QVERIFY(link->state().focusable);
            QVERIFY(!link->state().invisible);
            QCOMPARE(link->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
        }
        QAccessibleInterface* message = Of(form_->Label(lblBmiMsg));
        QVERIFY(message->role() != QAccessible::Link);
        QVERIFY(message->state().invisible);
        QVERIFY(!message->state().focusable);
        QVERIFY(message->actionInterface()->actionNames().isEmpty());

        form_->Entry(txtHeight)->setText(QStringLiteral("175"));
        form_->Entry(txtWeight)->setText(QStringLiteral("70"));
        form_->Form().Press(imgBtnCalc);
        QCOMPARE(message->role(), QAccessible::Link);
        QVERIFY(!message->state().invisible);
        QVERIFY(message->state().focusable);
        message->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(fixture_->Desktop.Addresses.size(), 1u);
    }

    // The window's children come in the table's reading order, then the
    // components nobody reads; each once, each knowing its place.
    void childrenInReadingOrder() {
        QAccessibleInterface* window = Of(form_);
        QSet<QObject*> seen;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), form_);
            if (i < static_cast<int>(kReadingOrder.size()))
                QCOMPARE(child->object(), form_->Control(kReadingOrder[i]));
            seen.insert(child->object());
        }
        QCOMPARE(seen.size(), window->childCount());
        for (const TComponent& c : kComponents)
            QVERIFY(seen.contains(form_->Control(c.Id)));
    }

    // The notice's five lines read as one paragraph, on its first line.
    void theNoticeIsReadAsOneParagraph() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        QString whole;
        for (const TComponentId id : {Label10, Label11, Label12, Label13, Label14})
            whole += FromUtf8(Component(id).Caption);
        QCOMPARE(Of(form_->Label(Label10))->text(QAccessible::Name), whole);
        QVERIFY(!Of(form_->Label(Label10))->state().invisible);
        for (const TComponentId id : {Label11, Label12, Label13, Label14})
            QVERIFY(Of(form_->Label(id))->state().invisible);
        QCOMPARE(Of(form_->Label(Label1))->text(QAccessible::Name), QStringLiteral("生日："));
    }

    // The explanation of the date of death is read as its description, after the heading.
    void theDateOfDeathIsDescribedByItsExplanation() {
        form_->Entry(txtHeight)->setText(QStringLiteral("175"));
        form_->Entry(txtWeight)->setText(QStringLiteral("70"));
        form_->Form().Press(imgBtnCalc);
        QAccessibleInterface* date = Of(form_->Label(lblDieDate));
        QCOMPARE(date->text(QAccessible::Description),
                 QStringLiteral("您的死亡时间是\n") + form_->Label(lblDieDate)->toolTip());
        QVERIFY(date->state().focusable);
        form_->Form().Press(imgBtnReset);
        QCOMPARE(date->text(QAccessible::Description), QStringLiteral("您的死亡时间是"));
        QVERIFY(!date->state().focusable);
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
        QTRY_VERIFY(!form_->Label(lblDieDate)->Caption().isEmpty());
        QCOMPARE(Of(form_->Label(lblBmiMsg))->text(QAccessible::Name),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QCOMPARE(Of(form_->Label(lblDieDate))->text(QAccessible::Name),
                 form_->Label(lblDieDate)->Caption());
        QCOMPARE(Of(form_->Label(lblTimeLeft))->text(QAccessible::Name),
                 form_->Label(lblTimeLeft)->Caption());
        QCOMPARE(form_->Image(imgBtnCalc)->Picture(), form_->Picture(TPicture::CalcRed));
    }

    void pressingResetResets() {
        form_->Entry(txtHeight)->setText(QStringLiteral("175"));
        Of(form_->Image(imgBtnReset))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(form_->Entry(txtHeight)->text(), QString());
    }

    void theBackgroundIsNotAButton() {
        QVERIFY(Of(form_->Image(imgMain))->role() != QAccessible::Button);
    }
};

} // namespace

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
