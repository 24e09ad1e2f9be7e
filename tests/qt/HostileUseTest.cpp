// The window under hostile use: huge pastes, a thousand requests, every
// year and month. Each must end, warn where it should and leave the window
// consistent.
#include "engine/Calendar.h"
#include "form/Entries.h"
#include "qt/TEdit.h"
#include "tests/support/LongTextCases.h"
#include "tests/support/QtWindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using namespace talvane;
using enum TComponentId;

QString Qt16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A step of the long-text table, as a user presses it.
void Press(TEdit* entry, const test::TLongTextStep& step) {
    using TKind = test::TLongTextStep::TKind;
    const auto standard = [entry](QKeySequence::StandardKey key) {
        const QKeyCombination keys = QKeySequence::keyBindings(key).value(0)[0];
        QTest::keyClick(entry, keys.key(), keys.keyboardModifiers());
    };
    switch (step.Kind) {
    case TKind::Typed: QTest::keyClicks(entry, Qt16(step.Typed)); return;
    case TKind::Copy: standard(QKeySequence::Copy); return;
    case TKind::Cut: standard(QKeySequence::Cut); return;
    case TKind::Key: break;
    }
    Qt::Key key = Qt::Key_unknown;
    switch (step.Key) {
    case TEditKey::SelectAll: standard(QKeySequence::SelectAll); return;
    case TEditKey::Undo: standard(QKeySequence::Undo); return;
    case TEditKey::Redo: standard(QKeySequence::Redo); return;
    case TEditKey::Left: key = Qt::Key_Left; break;
    case TEditKey::Right: key = Qt::Key_Right; break;
    case TEditKey::Home: key = Qt::Key_Home; break;
    case TEditKey::End: key = Qt::Key_End; break;
    case TEditKey::Backspace: key = Qt::Key_Backspace; break;
    case TEditKey::Delete: key = Qt::Key_Delete; break;
    }
    Qt::KeyboardModifiers modifiers;
    if (step.Shift) modifiers |= Qt::ShiftModifier;
    if (step.Control) modifiers |= Qt::ControlModifier;
    QTest::keyClick(entry, key, modifiers);
}

class HostileUseTest : public TQtWindowTest {
    Q_OBJECT

private slots:
    void aMebibytePastedIntoEitherEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("warning");
        // 1 << 20 is 1,048,576 characters.
        const QString digits(1 << 20, u'7');
        QString spaced(1 << 20, u' ');
        // Overwrites three spaces in the middle, so the length stays 1 << 20 and the number has
        // about half a million spaces on either side.
        spaced.replace(1 << 19, 3, QStringLiteral("175"));
        QTest::newRow("digits in the height") << "txtHeight" << digits << "无效的数值";
        QTest::newRow("digits in the weight") << "txtWeight" << digits << "无效的体重数值";
        QTest::newRow("Chinese in the height")
            << "txtHeight" << QString(1 << 20, u'七') << "无效的数值";
        // An empty warning means the text must be accepted: the spaces around 175 do not count.
        QTest::newRow("a number among spaces in the height") << "txtHeight" << spaced << "";
    }

    void aMebibytePastedIntoEitherEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, pasted);
        QFETCH(QString, warning);
        form_->Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        form_->show(); // the entry lays out and paints what it holds
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        auto* target = static_cast<TEdit*>(form_->findChild<QLineEdit*>(entry));
        target->clear();
        QGuiApplication::clipboard()->setText(pasted);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(target->WholeText().size(), pasted.size());
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        form_->repaint();
        Click(form_->Image(imgBtnCalc));
        QCOMPARE(Desktop().Warnings, warning.isEmpty()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{warning.toStdString()});
        QCOMPARE(target->WholeText().size(), pasted.size());
        if (warning.isEmpty())
            QCOMPARE(form_->Label(lblBmiMsg)->Caption(),
                     QStringLiteral("您的BMI值:22.86,体质:正常范围"));
    }

    // Ten megabytes pasted: held in full as one step (no undo record per
    // character), laid out around the cursor only, checked like the short
    // text with the same meaning, replaced by typing, emptied by a reset.
    void tenMegabytesPasted_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("warning");
        QString spaced(10'000'000, u' ');
        // The replacement is as long as what it replaces, so the text keeps its 10,000,000
        // characters with 175 in the middle.
        spaced.replace(5'000'000, 3, QStringLiteral("175"));
        QTest::newRow("digits") << QString(10'000'000, u'7') << "无效的数值";
        QTest::newRow("175 among spaces") << spaced << "";
        QTest::newRow("a cell of digits with a line break") << QString(10'000'000, u'1') + "\n2"
                                                            << "无效的数值";
    }

    void tenMegabytesPasted() {
        QFETCH(QString, pasted);
        QFETCH(QString, warning);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        auto* entry = static_cast<TEdit*>(form_->Entry(txtHeight));
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        entry->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        const qsizetype kept = pasted.contains(u'\n') ? pasted.indexOf(u'\n') : pasted.size();
        QCOMPARE(entry->WholeText().size(), kept);
        QVERIFY(entry->ShowsPart());
        // Only the part around the cursor is laid out.
        QVERIFY(entry->displayText().size() <= qsizetype(2 * talvane::kShownAroundCursor + 2));
        QVERIFY(!entry->isUndoAvailable()); // the line edit's: the model undoes the one step
        entry->repaint();
        Click(form_->Image(imgBtnCalc));
        QCOMPARE(Desktop().Warnings, warning.isEmpty()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{warning.toStdString()});
        if (warning.isEmpty()) {
            QCOMPARE(form_->Label(lblBmiMsg)->Caption(),
                     QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        } else {
            // Rejected: selected and focused, so that typing replaces it at once.
            QCOMPARE(QApplication::focusWidget(), entry);
            QTest::keyClicks(entry, QStringLiteral("175"));
            QCOMPARE(entry->WholeText(), QStringLiteral("175"));
            QVERIFY(!entry->ShowsPart());
            QCOMPARE(entry->displayText(), QStringLiteral("175"));
        }
        QGuiApplication::clipboard()->setText(pasted);
        entry->SelectWholeText();
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        Click(form_->Image(imgBtnReset));
        QCOMPARE(entry->WholeText(), QString());
        QVERIFY(!entry->ShowsPart());
    }

    // The long-text table every front end passes (tests/support/
    // long-text-cases.txt): a long paste, then the keys and the clipboard's
    // commands on it, as a user presses them.
    void theLongTextTable_data() {
        QTest::addColumn<int>("index");
        const std::vector<test::TLongTextCase>& cases = test::LongTextCases();
        for (std::size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].Name.c_str()) << static_cast<int>(i);
    }

    void theLongTextTable() {
        QFETCH(int, index);
        const test::TLongTextCase& c = test::LongTextCases()[static_cast<std::size_t>(index)];
        const std::u16string pasted = test::TextOf(c.Pasted);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        TEdit* entry = form_->Entry(txtHeight);
        entry->setFocus();
        QGuiApplication::clipboard()->setText(Qt16(pasted));
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(entry->WholeText() == Qt16(PastedText(std::u16string_view(pasted))));
        QGuiApplication::clipboard()->setText(Qt16(test::kClipboardBefore));
        for (const test::TLongTextStep& step : c.Steps)
            Press(entry, step);
        const QString expected = Qt16(test::TextOf(c.After, pasted));
        QCOMPARE(entry->WholeText().size(), expected.size());
        QVERIFY(entry->WholeText() == expected);
        const auto [start, end] = entry->Selection();
        const int caret = entry->CursorPosition();
        QCOMPARE(caret, static_cast<int>(c.Caret));
        QCOMPARE(caret == start ? end : start, static_cast<int>(c.Anchor));
        if (TLongText::IsLong(static_cast<std::size_t>(expected.size())))
            QVERIFY(entry->displayText().size() <= qsizetype(2 * kShownAroundCursor + 2));
        if (c.Clipboard)
            QVERIFY(QGuiApplication::clipboard()->text() ==
                    Qt16(test::TextOf(*c.Clipboard, pasted)));
    }

    // A spreadsheet cell comes with a line break: the entry keeps what comes
    // before the first break of what is pasted, so it holds what it shows.
    void aPastedLineBreakIsNotKept_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("a cell") << "" << 0 << "175\n"
                                << "175";
        QTest::newRow("a Windows cell") << "" << 0 << "175\r\n"
                                        << "175";
        QTest::newRow("two lines") << "" << 0 << "175\n70\n"
                                   << "175";
        // The cursor stands between 1 and 5; only the 7 before the break goes in, giving 175.
        QTest::newRow("inside the text") << "15" << 1 << "7\nx"
                                         << "175";
        // A lone carriage return is a break as well: 17 goes in front of the 5 and the 9 is
        // dropped.
        QTest::newRow("before the text") << "5" << 0 << "17\r9"
                                         << "175";
        // Nothing comes before the break, so nothing is inserted and the 99 does not appear.
        QTest::newRow("a break first") << "175" << 3 << "\n99"
                                       << "175";
    }

    void aPastedLineBreakIsNotKept() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit* entry = form_->Entry(txtHeight);
        entry->setText(before);
        entry->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        entry->paste();
        QCOMPARE(entry->text(), after);
        form_->Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        Click(form_->Image(imgBtnCalc));
        QVERIFY(Desktop().Warnings.empty());
        QCOMPARE(form_->Label(lblBmiMsg)->Caption(),
                 QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        // Typing is unchanged.
        entry->clear();
        QTest::keyClicks(entry, QStringLiteral("17 5"));
        QCOMPARE(entry->text(), QStringLiteral("17 5"));
    }

    void aThousandCalculationsAndResets() {
        for (int i = 0; i < 500; ++i) {
            form_->Entry(txtHeight)->SetWholeText(QString::number(150 + i % 100));
            form_->Entry(txtWeight)->SetWholeText(QString::number(40 + i % 60));
            Click(form_->Image(imgBtnCalc));
            QVERIFY(form_->Label(lblDieDate)->Caption().endsWith(u'岁'));
            QVERIFY(form_->Label(lblTimeLeft)->Caption().endsWith(u'天'));
            Click(form_->Image(imgBtnReset));
            QCOMPARE(form_->Label(lblDieDate)->Caption(), QString());
            QCOMPARE(form_->Entry(txtHeight)->WholeText(), QString());
        }
        QVERIFY(Desktop().Warnings.empty());
        QVERIFY(Desktop().Errors.empty());
        QCOMPARE(form_->Image(imgBtnCalc)->Picture(), form_->Picture(Component(img002).Picture));
        QCOMPARE(form_->Image(imgBtnReset)->Picture(), form_->Picture(Component(img003).Picture));
    }

    void everyYearAndMonth() {
        for (int y = 0; y < form_->List(cmbYear)->count(); ++y) {
            Pick(form_->List(cmbYear), y);
            for (int m = 0; m < 12; ++m) {
                Pick(form_->List(cmbMonth), m);
                // Both indexes start at 0, so y = 0 stands for kFirstYear and m = 0 for January.
                // DaysOfMonth() supplies the expected length, leap years included.
                const int days = talvane::DaysOfMonth(talvane::kFirstYear + y, m + 1);
                QCOMPARE(form_->List(cmbDay)->count(), days);
                QCOMPARE(form_->List(cmbDay)->itemText(days - 1), QString::number(days));
                // A combo box without a selection reports -1. That must not happen when the day
                // picked in the previous round, such as January 31, is missing from February.
                QVERIFY(form_->List(cmbDay)->currentIndex() >= 0);
                Pick(form_->List(cmbDay), days - 1); // the last day, which the next month may lack
            }
        }
        // The loops end on the last item of each list, 31 December 2020.
        QCOMPARE(form_->List(cmbYear)->currentText(), QStringLiteral("2020"));
        QCOMPARE(form_->List(cmbDay)->currentText(), QStringLiteral("31"));
    }
};

} // namespace

QTEST_MAIN(HostileUseTest)
#include "HostileUseTest.moc"
