// What assistive technology sees of the window, in process. The same, and
// the change announcements (which need a platform bridge, absent offscreen),
// are checked from outside over AT-SPI by tests/accessibility.
#include "form/Readers.h"
#include "qt/Announcer.h"
#include "qt/TEdit.h"
#include "tests/support/QtWindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <functional>
#include <map>

namespace {

using namespace talvane;
using enum TComponentId;

// Calls back at each showing of the widget it watches.
class TShowWatcher final : public QObject {
public:
    TShowWatcher(QWidget* widget, std::function<void()> shown) : shown_(std::move(shown)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

class AccessibilityTest : public TQtWindowTest {
    Q_OBJECT

    static QString FromUtf8(std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The interface belongs to Qt's own cache and goes with its object; no test deletes it.
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

private slots:
    // Every component the table names or describes, as the table says; a
    // plain label (a result) has its description read first in its name.
    void namedAsTheTableSays_data() {
        QTest::addColumn<int>("id");
        // newRow reads the name as a C string, so the names in the table must be zero-terminated.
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
        const bool plain = c.Kind == TKind::Label && c.Role == TRole::StaticText;
        if (plain)
            QVERIFY(
                accessible->text(QAccessible::Name).startsWith(FromUtf8(c.AccessibleDescription)));
        QCOMPARE(accessible->text(QAccessible::Description),
                 plain ? QString() : FromUtf8(c.AccessibleDescription));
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
        // Exactly one action is allowed: a second one, such as setting the focus, would fail the
        // comparison.
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        form_->show();
        // Focus shows only in an active window, so being exposed is not enough here.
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

        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        form_->Form().Press(imgBtnCalc);
        QCOMPARE(message->role(), QAccessible::Link);
        QVERIFY(!message->state().invisible);
        QVERIFY(message->state().focusable);
        message->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Desktop().Addresses.size(), 1u);
    }

    // The window's children come in the table's reading order, then the
    // components nobody reads; each once, each knowing its place.
    void childrenInReadingOrder() {
        QAccessibleInterface* window = Of(form_);
        QSet<QObject*> seen;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            // Both directions must agree: the child at i reports i as its index, and its parent is
            // the window.
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), form_);
            if (i < static_cast<int>(kReadingOrder.size()))
                QCOMPARE(child->object(), form_->Control(kReadingOrder[i]));
            seen.insert(child->object());
        }
        // The set drops repeats, so equal sizes mean that no object came twice.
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
        QCOMPARE(Of(form_->Label(Label1))->text(QAccessible::Name),
                 FromUtf8(Component(Label1).Caption));
    }

    // The date of death is read under its heading, with its explanation
    // after it: Orca reads no label's description.
    void theDateOfDeathIsReadWithItsHeadingAndExplanation() {
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        form_->Form().Press(imgBtnCalc);
        QAccessibleInterface* date = Of(form_->Label(lblDieDate));
        QVERIFY(!form_->Label(lblDieDate)->toolTip().isEmpty());
        const QString heading = FromUtf8(Component(lblDieDate).AccessibleDescription);
        QCOMPARE(date->text(QAccessible::Name),
                 heading + u' ' + form_->Label(lblDieDate)->Caption() + QStringLiteral("\n") +
                     form_->Label(lblDieDate)->toolTip());
        QCOMPARE(date->text(QAccessible::Description), QString());
        QVERIFY(date->state().focusable);
        form_->Form().Press(imgBtnReset);
        QCOMPARE(date->text(QAccessible::Name), heading);
        QVERIFY(!date->state().focusable);
    }

    // Pressed through the accessibility interface, "计算" runs the request,
    // from the event loop, and the results are read back as names.
    void pressingCalculateShowsTheResults() {
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        Of(form_->Image(imgBtnCalc))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(), QString()); // not yet: queued
        QTRY_VERIFY(!form_->Label(lblDieDate)->Caption().isEmpty());
        QCOMPARE(Of(form_->Label(lblBmiMsg))->text(QAccessible::Name),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QVERIFY(Of(form_->Label(lblDieDate))
                    ->text(QAccessible::Name)
                    .contains(form_->Label(lblDieDate)->Caption()));
        QCOMPARE(Of(form_->Label(lblTimeLeft))->text(QAccessible::Name),
                 FromUtf8(Component(lblTimeLeft).AccessibleDescription) + u' ' +
                     form_->Label(lblTimeLeft)->Caption());
        QCOMPARE(form_->Image(imgBtnCalc)->Picture(), form_->Picture(TPicture::CalcRed));
    }

    void pressingResetResets() {
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        Of(form_->Image(imgBtnReset))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(form_->Entry(txtHeight)->WholeText(), QString());
    }

    // imgMain is reached through Image() just as the two buttons are, so the role cannot follow
    // from the kind of control alone.
    void theBackgroundIsNotAButton() {
        QVERIFY(Of(form_->Image(imgMain))->role() != QAccessible::Button);
        QVERIFY(Of(form_->Image(imgMain))->state().invisible);
    }

    // Every boundary question an entry can be asked, answered from its own
    // text: before, at and after an offset, at the start, middle and end,
    // and outside the text. (Qt 6.4's own line edit loops for good on some.)
    void entriesAnswerEveryBoundary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        const int chars = QAccessible::CharBoundary, words = QAccessible::WordBoundary;
        const QString text = QStringLiteral("175.5 cm");
        // The text has eight characters, at offsets 0 to 7; offset 8 is the caret's place after
        // the last one and is still valid.
        QTest::newRow("char at the start") << text << 0 << chars << ""
                                           << "1"
                                           << "7";
        QTest::newRow("char in the middle") << text << 4 << chars << "."
                                            << "5"
                                            << " ";
        // No character stands at offset 8, so "at" is empty and "before" is the "m".
        QTest::newRow("char at the end") << text << 8 << chars << "m"
                                         << ""
                                         << "";
        QTest::newRow("word at the start") << text << 0 << words << ""
                                           << "175.5"
                                           << " ";
        QTest::newRow("word in the middle") << text << 5 << words << "175.5"
                                            << " "
                                            << "cm";
        // For words the end belongs to the last word: "at" is "cm" and "before" is the blank ahead
        // of it, not "cm" again.
        QTest::newRow("word at the end") << text << 8 << words << " "
                                         << "cm"
                                         << "";
        // An entry is a single line, so these four boundaries all give the whole text with nothing
        // before or after it.
        for (const auto& [boundary, name] : {std::pair{QAccessible::SentenceBoundary, "sentence"},
                                             std::pair{QAccessible::ParagraphBoundary, "paragraph"},
                                             std::pair{QAccessible::LineBoundary, "line"},
                                             std::pair{QAccessible::NoBoundary, "all"}})
            QTest::newRow(name) << text << 3 << static_cast<int>(boundary) << "" << text << "";
        QTest::newRow("empty: char") << QString() << 0 << chars << ""
                                     << ""
                                     << "";
        QTest::newRow("empty: word") << QString() << 0 << words << ""
                                     << ""
                                     << "";
        QTest::newRow("empty: line")
            << QString() << 0 << static_cast<int>(QAccessible::LineBoundary) << ""
            << ""
            << "";
        // Offset 9 is one past the last valid place, so all three answers are empty, unlike those
        // at 8.
        QTest::newRow("past the end") << text << 9 << words << ""
                                      << ""
                                      << "";
        QTest::newRow("before the start") << text << -1 << chars << ""
                                          << ""
                                          << "";
    }

    void entriesAnswerEveryBoundary() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        form_->Entry(txtHeight)->SetWholeText(text);
        QAccessibleTextInterface* entry = Of(form_->Entry(txtHeight))->textInterface();
        QVERIFY(entry);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        int start = 0, end = 0;
        QTEST(entry->textBeforeOffset(offset, type, &start, &end), "before");
        QTEST(entry->textAtOffset(offset, type, &start, &end), "at");
        QCOMPARE(text.mid(std::max(start, 0), end - start),
                 entry->textAtOffset(offset, type, &start, &end));
        QTEST(entry->textAfterOffset(offset, type, &start, &end), "after");
    }

    // A pasted 10 MB: every question at its start, middle and end answers.
    void aLongEntryAnswersEveryBoundary() {
        TEdit* entry = static_cast<TEdit*>(form_->Entry(txtHeight));
        const qsizetype size = 10 * 1024 * 1024;
        QString text(size, QLatin1Char('7'));
        text[size / 2] = QLatin1Char(' ');
        entry->SetWholeText(text);
        QVERIFY(entry->ShowsPart());
        QAccessibleTextInterface* reader = Of(entry)->textInterface();
        QCOMPARE(reader->characterCount(), static_cast<int>(size));
        for (const int offset : {0, static_cast<int>(size / 2), static_cast<int>(size)}) {
            for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::LineBoundary}) {
                int start = -1, end = -1;
                const QString at = reader->textAtOffset(offset, type, &start, &end);
                QCOMPARE(at.size(), end - start);
                reader->textBeforeOffset(offset, type, &start, &end);
                QVERIFY(start <= end);
                reader->textAfterOffset(offset, type, &start, &end);
                QVERIFY(start <= end);
            }
        }
        int start = -1, end = -1;
        QCOMPARE(reader->textAtOffset(3, QAccessible::WordBoundary, &start, &end).size(), size / 2);
    }

    // An entry's text is one run of attributes: Orca reads the runs it is
    // given, and runs of nothing made it read «175» as «17».
    void anEntryIsOneRunOfAttributes() {
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("175"));
        QAccessibleTextInterface* entry = Of(form_->Entry(txtWeight))->textInterface();
        for (int offset = 0; offset <= 3; ++offset) {
            int start = -1, end = -1;
            entry->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 3);
        }
    }

    // A reader edits an entry as if typed: a line break and what follows go.
    void anEntryIsEditedAsIfTyped() {
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        QAccessibleEditableTextInterface* entry =
            Of(form_->Entry(txtHeight))->editableTextInterface();
        entry->replaceText(1, 3, QStringLiteral("80\n9"));
        QCOMPARE(form_->Entry(txtHeight)->WholeText(), QStringLiteral("180"));
        entry->deleteText(0, 1);
        QCOMPARE(form_->Entry(txtHeight)->WholeText(), QStringLiteral("80"));
        QCOMPARE(Of(form_->Entry(txtHeight))->text(QAccessible::Value), QStringLiteral("80"));
    }

    // The window is a frame named by its caption: Orca reads a frame's title.
    void theWindowIsAFrameNamedByItsCaption() {
        QAccessibleInterface* window = Of(form_);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), FromUtf8(kForm.Caption));
    }

    // A list's picked item stands on the screen where the list draws it, a
    // character after the other on one line inside the list, and each
    // point of it gives that character back: a review of the screen reads
    // only the text it can place.
    void aListsTextStandsWhereItIsDrawn() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        QComboBox* year = form_->List(cmbYear);
        QAccessibleTextInterface* text = Of(year)->textInterface();
        const QRect list(year->mapToGlobal(QPoint(0, 0)), year->size());
        QCOMPARE(text->characterCount(), 4);
        int right = list.left();
        for (int offset = 0; offset < 4; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY(!character.isEmpty());
            QVERIFY(list.contains(character));
            QVERIFY(character.left() >= right);
            QCOMPARE(character.top(), text->characterRect(0).top());
            right = character.right();
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
        QVERIFY(text->characterRect(4).isEmpty());
        QVERIFY(text->characterRect(-1).isEmpty());
        QCOMPARE(text->offsetAtPoint(list.bottomRight() + QPoint(5, 5)), -1);
    }

    // A list's picked item is its value and its text, as a reader reads it.
    void aListsPickIsItsValueAndText() {
        QComboBox* year = form_->List(cmbYear);
        QAccessibleInterface* list = Of(year);
        QCOMPARE(list->text(QAccessible::Name), FromUtf8(Component(cmbYear).AccessibleName));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("2015"));
        QAccessibleTextInterface* text = list->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2015"));
        Pick(year, year->currentIndex() + 1);
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("2016"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2016"));
        int start = -1, end = -1;
        text->attributes(2, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
    }

    // Without a reader a calculation makes no notification (what one says
    // is heard by Orca in tests/screenreader); the notification is named by
    // the last announcement, shows only for the moment it is told (a
    // review of the window never meets it), and is named by nothing once
    // withdrawn.
    void anAnnouncementIsANotification() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        form_->Form().Press(imgBtnCalc);
        QVERIFY(!form_->Announcer());
        TAnnouncer announcer(form_);
        bool shown = false;
        TShowWatcher watcher(&announcer, [&] { shown = true; });
        announcer.Announce(QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        QVERIFY(shown);
        QVERIFY(announcer.isHidden());
        QAccessibleInterface* notification = Of(&announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        announcer.Withdraw();
        QCOMPARE(notification->text(QAccessible::Name), QString());
    }
};

} // namespace

// Makes the QApplication and runs the private slots. The include that follows is needed because a
// class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
