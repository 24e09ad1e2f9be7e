// The life card on the Qt window, offscreen: its pixels against the form's
// cells at 1× and 2×, its PNG, the card window, the actions' keys and the
// results' context menu as they reach the form. The clipboard, the
// dialogs and the card window under a real display are CardDisplayTest's.
#include "form/Actions.h"
#include "form/CardWindow.h"
#include "qt/CardPainter.h"
#include "qt/CardWindow.h"
#include "qt/ClassicStyle.h"
#include "qt/ContextMenus.h"
#include "qt/Convert.h"
#include "tests/qt/CardFixture.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using namespace talvane;
using enum TComponentId;

QRgb Rgb(TColor color) {
    return qRgb(qRed(color.Rgb), qGreen(color.Rgb), qBlue(color.Rgb));
}

// The device pixel at a card pixel's centre.
QRgb PixelAt(const QImage& image, int scale, double x, double y) {
    return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)) | 0xFF000000u;
}

// The chunk types of a PNG, in order.
QStringList ChunksOf(const QByteArray& png) {
    QStringList chunks;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto* bytes = reinterpret_cast<const uchar*>(png.constData() + at);
        const qsizetype length = (qsizetype{bytes[0]} << 24) | (qsizetype{bytes[1]} << 16) |
                                 (qsizetype{bytes[2]} << 8) | qsizetype{bytes[3]};
        chunks << QString::fromLatin1(png.constData() + at + 4, 4);
        at += 12 + length;
    }
    return chunks;
}

// A window on the recording desktop, whose calls go to one log.
struct TLoggedWindow {
    TCallLog Log;
    TRecordingDesktop Desktop{Log};
    TFormWindow Form{Desktop};

    // The calls that carry out an action, from the log's position from on.
    QStringList ActionCalls(std::size_t from = 0) const {
        QStringList calls;
        for (std::size_t i = from; i < Log.Calls.size(); ++i)
            for (const char* name :
                 {"CopyCard(", "SaveCard(", "PrintCard(", "OpenCardWindow(", "CloseCardWindow("})
                if (Log.Calls[i].starts_with(name)) calls << QString::fromStdString(Log.Calls[i]);
        return calls;
    }
};

const QString kCopy = QStringLiteral("CopyCard(") + kExampleResults + QStringLiteral(")");
const QString kSave = QStringLiteral("SaveCard(talvane-20250101.png)");
const QString kPrint = QStringLiteral("PrintCard()");

// What opening a menu showed: its items' texts and shortcuts and the active
// one, then closed by the given keys (or, none given, by Escape).
struct TMenuSeen {
    QStringList Items, Keys;
    int Active = -1;
    bool Opened = false;
};

class CardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TLoggedWindow> window_;

    TFormWindow& Form() { return window_->Form; }
    const TCard& Card() { return *Form().Form().Card(); }

    void Show() {
        Form().show();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    // Runs open, reads the menu it opens and works it with keys, or with a
    // click on the item at clickItem (-1: none); Escape where neither.
    TMenuSeen MenuOf(const std::function<void()>& open, QList<Qt::Key> keys = {},
                     int clickItem = -1) {
        TMenuSeen seen;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            seen.Opened = true;
            const QList<QAction*> actions = menu->actions();
            for (const QAction* action : actions) {
                seen.Items << action->text();
                seen.Keys << action->shortcut().toString(QKeySequence::PortableText);
            }
            seen.Active = static_cast<int>(actions.indexOf(menu->activeAction()));
            if (clickItem >= 0) {
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(actions[clickItem]).center());
                return;
            }
            if (keys.isEmpty()) keys = {Qt::Key_Escape};
            for (const Qt::Key key : keys)
                QTest::keyClick(menu, key);
        });
        open();
        QCoreApplication::processEvents(); // the timer, where no menu ran it
        return seen;
    }

    // As the platform asks for a menu, after a right click or for the menu
    // key (offscreen, neither comes from the toolkit's test events).
    static void RequestMenu(QWidget* widget, QContextMenuEvent::Reason reason) {
        const QPoint at(5, 5);
        QContextMenuEvent request(reason, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
    }

private slots:
    void initTestCase() { QApplication::setStyle(new TClassicStyle); }
    void init() { window_ = std::make_unique<TLoggedWindow>(); }
    void cleanup() { window_.reset(); }

    // --- The card's pixels -----------------------------------------------------------------

    void cellsShowTheirWeeks_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    // Cell for cell as the form has them: lived red, this week ink, a week
    // left outlined, at the rows the example's dates give.
    void cellsShowTheirWeeks() {
        QFETCH(int, scale);
        CalculateTheExample(Form());
        const TCard& card = Card();
        const QImage image = CardImage(card, scale);
        QCOMPARE(image.size(), QSize(kCardSize.Width * scale, kCardSize.Height * scale));

        // 12 645 days lived: row 34, column 33.
        const auto week = [&card](int row, int column) {
            return card.Cells[static_cast<std::size_t>(row * kWeeksPerRow + column)].Week;
        };
        QCOMPARE(week(0, 0), TWeek::Lived);
        QCOMPARE(week(34, 32), TWeek::Lived);
        QCOMPARE(week(34, 33), TWeek::Now);
        QCOMPARE(week(34, 34), TWeek::Left);
        QCOMPARE(week(97, 51), TWeek::Left);

        int mismatches = 0;
        for (const TCardCell& cell : card.Cells) {
            const TRect& r = cell.Bounds;
            const QRgb centre =
                PixelAt(image, scale, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
            const QRgb corner = PixelAt(image, scale, r.Left + 0.25, r.Top + 0.25);
            const QRgb expected = Rgb(cell.Week == TWeek::Lived ? kCardRed
                                      : cell.Week == TWeek::Now ? kCardInk
                                                                : kCardPaper);
            const QRgb edge = cell.Week == TWeek::Left ? Rgb(kCardWeekLeft) : expected;
            if ((centre != expected || corner != edge) && ++mismatches <= 5)
                qWarning("cell (%d, %d): centre %08x, corner %08x", cell.Row, cell.Column, centre,
                         corner);
        }
        QCOMPARE(mismatches, 0);

        // This week's two pointers, and the band in the window's red.
        int pointers = 0;
        for (const TDrawStep& step : card.Steps)
            if (step.Kind == TDrawKind::Line && step.Color == kCardInk) {
                const TRect& r = step.Bounds;
                QCOMPARE(PixelAt(image, scale, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0),
                         Rgb(kCardInk));
                ++pointers;
            }
        QCOMPARE(pointers, 2);
        QCOMPARE(PixelAt(image, scale, 5, 5), Rgb(kPanelRed));
    }

    // At 2× a week is exactly twice its card pixels: no blended edge.
    void crispAtTwice() {
        CalculateTheExample(Form());
        const QImage image = CardImage(Card(), 2);
        for (const std::size_t index : {std::size_t{0}, std::size_t{34 * 52 + 40}}) {
            const TCardCell& cell = Card().Cells[index];
            const TRect& r = cell.Bounds;
            const QRgb inside = cell.Week == TWeek::Lived ? Rgb(kCardRed) : Rgb(kCardWeekLeft);
            for (int y = 2 * r.Top; y < 2 * (r.Top + r.Height); ++y) {
                QCOMPARE(image.pixel(2 * r.Left, y) | 0xFF000000u, inside);
                QCOMPARE(image.pixel(2 * (r.Left + r.Width) - 1, y) | 0xFF000000u, inside);
                QCOMPARE(image.pixel(2 * (r.Left + r.Width), y) | 0xFF000000u, Rgb(kCardPaper));
            }
        }
    }

    // Made twice from the same facts, the same bytes: the pixels and their
    // size, nothing of the time or the software.
    void pngIsTheSameBytesRunAfterRun() {
        CalculateTheExample(Form());
        const QByteArray first = PngOf(CardImage(Card()));
        CalculateTheExample(Form()); // a new card of the same facts
        const QByteArray second = PngOf(CardImage(Card()));
        QCOMPARE(second, first);

        QStringList chunks = ChunksOf(first);
        chunks.removeAll(QStringLiteral("IDAT"));
        QCOMPARE(chunks, (QStringList{"IHDR", "pHYs", "IEND"}));

        QBuffer buffer;
        buffer.setData(first);
        QImageReader reader(&buffer, "png");
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(kCardSize.Width, kCardSize.Height));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), CardImage(Card()));
    }

    // --- The card window -------------------------------------------------------------------

    // Built from its table: the title, the picture named by the card's text
    // alternative, the three buttons with their captions and names, the
    // picture first of the stops and focused; within the screen, the card's
    // shape kept.
    void cardWindowIsItsTable() {
        Show();
        CalculateTheExample(Form());
        Form().OpenCardWindow(Card());
        TCardWindow* window = Form().CardWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->windowTitle(), FromUtf8(kCardWindow.Caption));
        QCOMPARE(window->parentWidget(), &Form());
        QVERIFY(!(window->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window->focusWidget(), window->Picture());

        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window->Picture());
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), FromUtf8(Card().TextAlternative));
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);

        QWidget* stop = window->Picture();
        for (const TCardComponent& c : kCardComponents) {
            QWidget* control = window->Control(c.Id);
            QCOMPARE(control->objectName(), FromUtf8(c.Name));
            QCOMPARE(stop, control); // the tab order is the table's
            stop = stop->nextInFocusChain();
            if (c.Kind != TCardKind::Button) continue;
            auto* button = qobject_cast<QPushButton*>(control);
            QCOMPARE(button->text(), FromUtf8(CaptionOf(c)));
            QCOMPARE(button->accessibleName(), FromUtf8(AccessibleNameOf(c)));
            QVERIFY(button->geometry().top() >= window->Picture()->geometry().bottom());
        }
        const QRect card = window->Picture()->geometry();
        QVERIFY(qAbs(card.width() * kCardSize.Height - card.height() * kCardSize.Width) <=
                kCardSize.Height);
        QVERIFY(window->frameGeometry().height() <= window->screen()->availableGeometry().height());
        // Painted as the card, at the window's size.
        QCOMPARE(window->Picture()->Picture().size(), card.size() * window->devicePixelRatioF());
    }

    void cardWindowsButtonsAndKeys_data() {
        QTest::addColumn<int>("component"); // the focused one
        QTest::addColumn<int>("key");       // 0: a click on it
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("call");
        using enum TCardComponentId;
        const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        QTest::newRow("a click on 复制结果") << int(btnCopy) << 0 << none << kCopy;
        QTest::newRow("Space on 保存图片…") << int(btnSave) << int(Qt::Key_Space) << none << kSave;
        QTest::newRow("Enter on 打印…") << int(btnPrint) << int(Qt::Key_Return) << none << kPrint;
        QTest::newRow("Ctrl+C on the card") << int(imgCard) << int(Qt::Key_C) << ctrl << kCopy;
        QTest::newRow("Ctrl+S on a button") << int(btnPrint) << int(Qt::Key_S) << ctrl << kSave;
        QTest::newRow("Ctrl+P on the card") << int(imgCard) << int(Qt::Key_P) << ctrl << kPrint;
        QTest::newRow("Escape") << int(btnCopy) << int(Qt::Key_Escape) << none
                                << QStringLiteral("CloseCardWindow()");
    }

    void cardWindowsButtonsAndKeys() {
        QFETCH(int, component);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, call);
        Show();
        CalculateTheExample(Form());
        Form().OpenCardWindow(Card());
        QWidget* control = Form().CardWindow()->Control(static_cast<TCardComponentId>(component));
        control->setFocus(Qt::TabFocusReason);
        const std::size_t from = window_->Log.Calls.size();
        if (key == 0)
            QTest::mouseClick(control, Qt::LeftButton);
        else
            QTest::keyClick(control, static_cast<Qt::Key>(key),
                            static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(window_->ActionCalls(from), QStringList{call});
    }

    // Opened again, the one window comes forward as it was; it shows each
    // new card, and closes with the last.
    void cardWindowFollowsTheCard() {
        Show();
        CalculateTheExample(Form());
        Form().OpenCardWindow(Card());
        QPointer<TCardWindow> window = Form().CardWindow();
        QWidget* save = window->Control(TCardComponentId::btnSave);
        save->setFocus(Qt::TabFocusReason);
        Form().OpenCardWindow(Card());
        QCOMPARE(Form().CardWindow(), window.data());
        QCOMPARE(window->focusWidget(), save);
        Form().Entry(txtWeight)->SetWholeText(QStringLiteral("90"));
        Click(Form().Image(imgBtnCalc));
        QVERIFY(Card().TextAlternative.find("29.39") != std::string::npos);
        QCOMPARE(window->Picture()->accessibleName(), FromUtf8(Card().TextAlternative));
        Click(Form().Image(imgBtnReset));
        QVERIFY(!Form().Form().Card());
        QVERIFY(!window || !window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // --- The actions' keys in the window ---------------------------------------------------

    void actionKeys_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        const auto row = [](const char* name, bool calculated, TComponentId focused, bool selection,
                            Qt::Key key, QStringList calls, bool reset = false) {
            QTest::newRow(name) << calculated << reset << int(focused) << selection << int(key)
                                << calls;
        };
        row("Ctrl+C in a list", true, cmbYear, false, Qt::Key_C, {kCopy});
        row("Ctrl+C in an entry without a selection", true, txtHeight, false, Qt::Key_C, {kCopy});
        row("Ctrl+C in an entry with a selection", true, txtHeight, true, Qt::Key_C, {});
        row("Ctrl+S on 计算", true, imgBtnCalc, false, Qt::Key_S, {kSave});
        row("Ctrl+S in an entry with a selection", true, txtWeight, true, Qt::Key_S, {kSave});
        row("Ctrl+P on the date of death", true, lblDieDate, false, Qt::Key_P, {kPrint});
        row("before a calculation", false, cmbYear, false, Qt::Key_C, {});
        row("before a calculation, in an entry", false, txtHeight, false, Qt::Key_S, {});
        row("after 重置", true, cmbYear, false, Qt::Key_P, {}, true);
    }

    // Anywhere in the window while there is a card, but Ctrl+C in an entry
    // with a selection, which copies the selection as it always did.
    void actionKeys() {
        QFETCH(bool, calculated);
        QFETCH(bool, reset);
        QFETCH(int, focused);
        QFETCH(bool, selection);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        Show();
        if (calculated) CalculateTheExample(Form());
        if (reset) Click(Form().Image(imgBtnReset));
        const auto id = static_cast<TComponentId>(focused);
        QWidget* widget = Form().Control(id);
        widget->setFocus(Qt::TabFocusReason);
        if (Component(id).Kind == TKind::Edit) {
            Form().Entry(id)->SetWholeText(QStringLiteral("175"));
            if (selection) Form().Entry(id)->Select(1, 3);
        }
        QGuiApplication::clipboard()->clear();
        const std::size_t from = window_->Log.Calls.size();
        QTest::keyClick(widget, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(window_->ActionCalls(from), calls);
        if (selection && key == Qt::Key_C)
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("75"));
    }

    void aHeldKeyRunsItsActionOnce_data() {
        QTest::addColumn<bool>("inCardWindow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+S held in the window")
            << false << int(Qt::Key_S) << int(Qt::ControlModifier);
        QTest::newRow("Enter held on 保存图片…")
            << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    }

    // A held key runs its action once.
    void aHeldKeyRunsItsActionOnce() {
        QFETCH(bool, inCardWindow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Show();
        CalculateTheExample(Form());
        QWidget* target = Form().Control(cmbYear);
        if (inCardWindow) {
            Form().OpenCardWindow(Card());
            target = Form().CardWindow()->Control(TCardComponentId::btnSave);
        }
        target->setFocus(Qt::TabFocusReason);
        const std::size_t from = window_->Log.Calls.size();
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, static_cast<Qt::KeyboardModifiers>(modifiers),
                            QString(), repeat);
            QApplication::sendEvent(target, &press);
        }
        QCOMPARE(window_->ActionCalls(from), QStringList{kSave});
    }

    // --- The results' context menu ---------------------------------------------------------

    void contextMenu_data() {
        QTest::addColumn<int>("component");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<Qt::Key>>("keys"); // then, in the menu
        QTest::addColumn<int>("clickItem");
        QTest::addColumn<QString>("call");
        QTest::newRow("right click on the date of death, click 复制结果")
            << int(lblDieDate) << "mouse" << QList<Qt::Key>{} << 1 << kCopy;
        QTest::newRow("right click on the time left, click 查看我的一生")
            << int(lblTimeLeft) << "mouse" << QList<Qt::Key>{} << 0
            << QStringLiteral("OpenCardWindow()");
        QTest::newRow("right click on the BMI message, click 打印…")
            << int(lblBmiMsg) << "mouse" << QList<Qt::Key>{} << 3 << kPrint;
        QTest::newRow("the menu key on the date of death, Down, Down, Enter")
            << int(lblDieDate) << "menu key"
            << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << -1 << kSave;
        QTest::newRow("Shift+F10 on the BMI message, Enter")
            << int(lblBmiMsg) << "Shift+F10" << QList<Qt::Key>{Qt::Key_Return} << -1
            << QStringLiteral("OpenCardWindow()");
        QTest::newRow("Shift+F10, Escape")
            << int(lblDieDate) << "Shift+F10" << QList<Qt::Key>{Qt::Key_Escape} << -1 << QString();
    }

    // The desktop's four with their keys; by the keyboard the first is ready.
    void contextMenu() {
        QFETCH(int, component);
        QFETCH(QString, how);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, clickItem);
        QFETCH(QString, call);
        Show();
        CalculateTheExample(Form());
        QWidget* label = Form().Control(static_cast<TComponentId>(component));
        const std::size_t from = window_->Log.Calls.size();
        const TMenuSeen seen = MenuOf(
            [&] {
                if (how == QLatin1String("mouse")) {
                    RequestMenu(label, QContextMenuEvent::Mouse);
                    return;
                }
                label->setFocus(Qt::TabFocusReason);
                if (how == QLatin1String("menu key"))
                    RequestMenu(label, QContextMenuEvent::Keyboard);
                else
                    QTest::keyClick(label, Qt::Key_F10, Qt::ShiftModifier);
            },
            keys, clickItem);
        QVERIFY(seen.Opened);
        QStringList captions, keyTexts;
        for (const TAction& action : kDesktopActions) {
            captions << FromUtf8(action.Caption);
            keyTexts << FromUtf8(action.KeyText);
        }
        QCOMPARE(seen.Items, captions);
        QCOMPARE(seen.Keys, keyTexts);
        QCOMPARE(seen.Active, how == QLatin1String("mouse") ? -1 : 0);
        QCOMPARE(window_->ActionCalls(from), call.isEmpty() ? QStringList{} : QStringList{call});
    }

    void noMenuWithoutACard_data() {
        QTest::addColumn<bool>("reset");
        QTest::newRow("before a calculation") << false;
        QTest::newRow("after 重置") << true;
    }

    void noMenuWithoutACard() {
        QFETCH(bool, reset);
        Show();
        if (reset) {
            CalculateTheExample(Form());
            Click(Form().Image(imgBtnReset));
        }
        for (const TComponentId id : {lblDieDate, lblTimeLeft, lblBmiMsg}) {
            const TMenuSeen seen =
                MenuOf([&] { RequestMenu(Form().Control(id), QContextMenuEvent::Mouse); });
            QVERIFY2(!seen.Opened, Component(id).Name.data());
        }
        QCOMPARE(window_->ActionCalls(), QStringList{});
    }

    // Elsewhere the widget's own: an entry's editing menu, by Shift+F10 too.
    void anEntryKeepsItsOwnMenu() {
        Show();
        CalculateTheExample(Form());
        QWidget* entry = Form().Control(txtHeight);
        entry->setFocus(Qt::TabFocusReason);
        const TMenuSeen seen =
            MenuOf([&] { QTest::keyClick(entry, Qt::Key_F10, Qt::ShiftModifier); });
        QVERIFY(seen.Opened);
        QVERIFY(!seen.Items.contains(FromUtf8(kDesktopActions[0].Caption)));
    }
};

} // namespace

QTEST_MAIN(CardTest)
#include "CardTest.moc"
