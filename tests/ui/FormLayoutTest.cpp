// The window as laid out: geometry, fonts, texts, paint and tab order.
#include "form/Settings.h"
#include "tests/support/QtFakes.h"
#include "ui/ClassicStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

namespace {

using namespace talvane;
using enum TComponentId;

// Checks the finished window against literal expected values for positions, fonts, colours,
// pictures, stacking and focus. One form is built before the first test and shared by the rest, so
// tests that change a caption, an entry or the visibility put it back before they end. The
// table-driven tests take their rows from a slot of the same name ending in _data and look the
// widget up by object name. Text is checked by laying it out or rendering it off screen and
// looking at the resulting glyphs or pixels.
const QColor kWindowText = QColor(Qt::black);

// Qt Test runs the private slots in the order they are declared, which is why the test that
// unfolds the lists has to stay at the end. The slots ending in _data are not tests themselves;
// they fill the table for their partner.
class FormLayoutTest : public QObject {
    Q_OBJECT

    TFormFixture fixture_;
    // Null until initTestCase has run. It points at the form that the fixture hands out by
    // reference, so nothing here deletes it.
    TFormWindow* form_ = nullptr;

    // Searches the form's children by object name and by type, so a widget of the right name but
    // the wrong class also counts as not found. A miss ends the whole run through qFatal, which
    // lets callers use the pointer without checking it.
    template <class T = QWidget> T* Component(const QString& name) {
        T* widget = form_->findChild<T*>(name);
        if (!widget) qFatal("no component %s", qPrintable(name));
        return widget;
    }

private slots:
    // Called once by Qt Test before the first test. The style is set before the form exists, so
    // the widgets are created and measured under it from the start; QApplication takes ownership
    // of the style object.
    void initTestCase() {
        QApplication::setStyle(new TClassicStyle);
        form_ = &fixture_.Create();
    }

    void window() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Talvane - 你恐惧你的“死期”吗？"));
        QCOMPARE(form_->size(), QSize(721, 509));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form_->minimumSize(), QSize(721, 509));
        QCOMPARE(form_->maximumSize(), QSize(721, 509));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form_->autoFillBackground());
        QVERIFY(!form_->windowIcon().isNull());
    }

    // Fetches every widget by its id and compares its object name with the entry at the same index
    // in the second list. The two lists must therefore be edited together and stay in step.
    void componentsInDeclarationOrder() {
        const QList<QWidget*> declared = {
            form_->Image(imgMain),    form_->Image(imgBtnCalc),  form_->List(cmbYear),
            form_->List(cmbMonth),    form_->List(cmbDay),       form_->Entry(txtHeight),
            form_->Entry(txtWeight),  form_->List(cmbMind),      form_->List(cmbSmoke),
            form_->List(cmbSex),      form_->Label(Label1),      form_->Label(Label2),
            form_->Label(Label3),     form_->Label(Label4),      form_->Label(Label5),
            form_->Label(Label6),     form_->Label(Label7),      form_->Label(Label8),
            form_->Label(lblDieDate), form_->Label(lblTimeLeft), form_->Image(imgBtnReset),
            form_->Label(lblBmiMsg),  form_->Label(Label10),     form_->Label(Label11),
            form_->Label(Label12),    form_->Label(Label13),     form_->Label(Label14),
            form_->Label(lblAd2),     form_->Label(lblAd1),      form_->Label(lblHomePage),
            form_->Image(img001),     form_->Image(img002),      form_->Image(img003),
            form_->Image(img004)};
        const QStringList names = {
            "imgMain",    "imgBtnCalc",  "cmbYear",     "cmbMonth",  "cmbDay",  "txtHeight",
            "txtWeight",  "cmbMind",     "cmbSmoke",    "cmbSex",    "Label1",  "Label2",
            "Label3",     "Label4",      "Label5",      "Label6",    "Label7",  "Label8",
            "lblDieDate", "lblTimeLeft", "imgBtnReset", "lblBmiMsg", "Label10", "Label11",
            "Label12",    "Label13",     "Label14",     "lblAd2",    "lblAd1",  "lblHomePage",
            "img001",     "img002",      "img003",      "img004"};
        // Adding a component means raising this count as well as extending both lists.
        QCOMPARE(declared.size(), 34);
        for (int i = 0; i < declared.size(); ++i)
            QCOMPARE(declared[i]->objectName(), names[i]);
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        // The name serves twice, as the row's tag in the test output and as the key for
        // Component(). Rows are expected to be visible unless they say otherwise.
        const auto row = [](const char* name, QRect geometry, bool visible = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << visible;
        };
        // The control starts at (4, 4) and has the full window size, so it runs 4 pixels past the
        // right and bottom edges of the window.
        row("imgMain", {4, 4, 721, 509});
        row("imgBtnCalc", {90, 382, 82, 43});
        row("imgBtnReset", {185, 382, 82, 43});
        // The four hidden pictures share one column, at x = 270, and have the same 82 by 43 size
        // as the two buttons.
        row("img001", {270, 237, 82, 43}, false);
        row("img002", {270, 286, 82, 43}, false);
        row("img003", {270, 334, 82, 43}, false);
        row("img004", {270, 383, 82, 43}, false);
        // The gaps between the date lists are uneven and are expected to be so: the year ends at
        // 90 + 57 = 147, 5 pixels before the month, while the month ends at 209, only 2 pixels
        // before the day.
        row("cmbYear", {90, 96, 57, 24});
        row("cmbMonth", {152, 96, 57, 24});
        row("cmbDay", {211, 96, 57, 24});
        row("txtHeight", {90, 144, 121, 24});
        row("txtWeight", {90, 190, 121, 24});
        row("cmbMind", {90, 282, 113, 24});
        row("cmbSmoke", {90, 328, 113, 24});
        row("cmbSex", {90, 236, 113, 24});
        row("lblDieDate", {432, 117, 210, 16});
        row("lblTimeLeft", {432, 239, 210, 16});
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QWidget* widget = Component(name);
        QCOMPARE(widget->geometry(), geometry);
        // isVisibleTo asks whether the widget would show if the form were shown, so the answer
        // does not depend on the window being on screen.
        QCOMPARE(widget->isVisibleTo(form_), visible);
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("hand");
        // These are the families the fonts must resolve to on the machine running the test, so
        // both faces have to be installed there.
        const QString song = QStringLiteral("AR PL UMing CN");
        const QString sans = QStringLiteral("WenQuanYi Micro Hei");
        const QColor blue(0, 0, 255), lime(0, 255, 0), white(255, 255, 255);
        // Rows that leave out the last argument expect the plain arrow cursor.
        const auto row = [](const char* name, QPoint at, const char* caption, int size, bool bold,
                            QColor color, const QString& family, bool hand = false) {
            // Captions hold Chinese text and are decoded as UTF-8; the names are plain ASCII, for
            // which Latin-1 is enough.
            QTest::newRow(name) << QString::fromLatin1(name) << at << QString::fromUtf8(caption)
                                << size << bold << color << family << hand;
        };
        row("Label1", {40, 100}, "生日：", 16, false, kWindowText, song);
        row("Label2", {40, 146}, "身高：", 16, false, kWindowText, song);
        row("Label3", {40, 192}, "体重：", 16, false, kWindowText, song);
        row("Label4", {40, 238}, "性别：", 16, false, kWindowText, song);
        // This caption ends in a narrow ASCII colon, unlike the full-width colon of its
        // neighbours, which makes it 8 pixels narrower in the width table below.
        row("Label5", {40, 284}, "心态:", 16, false, kWindowText, song);
        row("Label6", {40, 330}, "抽烟：", 16, false, kWindowText, song);
        row("Label7", {217, 147}, "cm(厘米)", 16, false, kWindowText, song);
        row("Label8", {217, 193}, "kg(公斤）", 16, false, kWindowText, song);
        // The two result labels and the BMI message start out empty. Tests that fill them must
        // empty them again, or these rows would depend on the order of the tests.
        row("lblDieDate", {432, 117}, "", 16, true, kWindowText, song);
        row("lblTimeLeft", {432, 239}, "", 16, true, kWindowText, song);
        row("lblBmiMsg", {40, 453}, "", 15, false, blue, song, true);
        row("Label10", {400, 360}, "这是一个可以预测死亡时间的神奇计算器，计算方法", 13, false,
            white, song);
        row("Label11", {375, 385}, "来自于美国卡内基梅隆大学的研究人员和学者。只要回答", 13, false,
            white, song);
        row("Label12", {375, 410}, "一些简单的问题，比如生日、性别、身高、体重等信息，", 13, false,
            white, song);
        row("Label13", {375, 435}, "计算器就会预测出你死亡的时间。声明：结果仅供测试参", 13, false,
            white, song);
        row("Label14", {375, 460}, "考，切勿全信！", 13, false, white, song);
        row("lblAd2", {410, 301}, "长寿经典秘诀(简单却未必能做到)", 16, true, lime, sans, true);
        row("lblAd1", {410, 157}, "这11类人注定短命", 16, true, lime, sans, true);
        row("lblHomePage", {96, 480}, kHomePageHost, 15, false, blue, song, true);
    }

    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(QString, family);
        QFETCH(bool, hand);
        auto* label = Component<TLabel>(name);
        QCOMPARE(label->pos(), at);
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        // QFontInfo reports the family that was really matched, while QFont::family() would only
        // repeat the one requested.
        QCOMPARE(QFontInfo(label->font()).family(), family);
        QCOMPARE(label->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Without a filled background the picture underneath shows through around the letters.
        QVERIFY(!label->autoFillBackground());
    }

    // The Chinese glyphs come from the face asked for, not from a fallback.
    void glyphsAreDrawnInTheResolvedFace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("Label1") << "Label1"
                                << "AR PL UMing CN";
        QTest::newRow("Label10") << "Label10"
                                 << "AR PL UMing CN";
        QTest::newRow("lblAd1") << "lblAd1"
                                << "WenQuanYi Micro Hei";
    }

    // Lays the caption out and asks each glyph run for its raw font. This goes further than the
    // family check in labels(), because a font can match by name and still borrow single
    // characters from another face.
    void glyphsAreDrawnInTheResolvedFace() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        auto* label = Component<TLabel>(name);
        QTextLayout layout(label->Caption(), label->font());
        layout.beginLayout();
        // No width is set on the line, so it takes the whole caption without wrapping.
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // With no runs at all the loop below would check nothing and the test would pass.
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QCOMPARE(run.rawFont().familyName(), family);
    }

    // Every caption, list item and entry text is drawn from real glyphs, never
    // boxes; run again by CTest on a system without any Song face.
    void noGlyphIsMissing() {
        // Counts the characters a font cannot draw. Glyph index 0 is the font's "missing glyph"
        // box, so each such index adds one and a fully covered text gives 0.
        const auto missing = [](const QString& text, const QFont& font) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            int count = 0;
            for (const QGlyphRun& run : layout.glyphRuns())
                for (const quint32 glyph : run.glyphIndexes())
                    count += glyph == 0;
            return count;
        };
        // Walks the whole component table, so a new label or list is covered without touching this
        // test. Pictures match neither cast and are passed over.
        for (const talvane::TComponent& component : talvane::kComponents) {
            QWidget* widget = form_->Control(component.Id);
            if (auto* label = qobject_cast<TLabel*>(widget))
                QCOMPARE(missing(label->Caption(), label->font()), 0);
            if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    QCOMPARE(missing(list->itemText(i), list->font()), 0);
        }
        // The result labels are empty at this point and would pass without testing anything, so
        // sample results are tried in their fonts instead.
        const QFont results = form_->Label(lblDieDate)->font();
        QCOMPARE(missing(QStringLiteral("2088年04月25日 享年98岁 759月,或者23124天"), results), 0);
        QCOMPARE(missing(QStringLiteral("您的BMI值:22.86,体质:正常范围"),
                         form_->Label(lblBmiMsg)->font()),
                 0);
        QCOMPARE(missing(QStringLiteral("175"), form_->Entry(txtHeight)->font()), 0);
    }

    // With a Ming face whose ideographs are one em wide and Latin half an em,
    // the captions take the widths of the layout.
    void captionWidthsOfTheLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        // The widths follow from the font sizes. Label1 has three full-width characters at 16
        // pixels, giving 48. Label7 has two ideographs and four Latin characters, 2 * 16 + 4 * 8 =
        // 64. Label8 closes with a full-width bracket, so it is 3 * 16 + 3 * 8 = 72. Label10 has
        // 23 characters at 13 pixels, giving 299.
        const std::pair<const char*, int> rows[] = {
            {"Label1", 48},   {"Label2", 48},   {"Label3", 48}, {"Label4", 48},   {"Label5", 40},
            {"Label6", 48},   {"Label7", 64},   {"Label8", 72}, {"Label10", 299}, {"Label11", 325},
            {"Label12", 325}, {"Label13", 325}, {"Label14", 91}};
        for (const auto& [name, width] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << width;
    }

    void captionWidthsOfTheLayout() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QCOMPARE(Component(name)->width(), width);
    }

    // What the user types may lie outside the Ming face: the entries draw it
    // with another face (here a Hebrew letter, in DejaVu Sans).
    void entriesFallBackToOtherFaces() {
        for (QLineEdit* entry : {form_->Entry(txtHeight), form_->Entry(txtWeight)}) {
            // The digit is in the Ming face and the Hebrew letter is not, so the layout should
            // split into two glyph runs with different fonts.
            QTextLayout layout(QStringLiteral("1א"), entry->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList families;
            for (const QGlyphRun& run : layout.glyphRuns())
                families << run.rawFont().familyName();
            // On failure the message lists the families that were used, which shows at once which
            // fallback was picked.
            QVERIFY2(families.contains("AR PL UMing CN") && families.size() == 2,
                     qPrintable(families.join(", ")));
        }
    }

    void autoSizedLabelsFollowTheirText() {
        TLabel* label = form_->Label(Label7);
        const QFontMetrics metrics(label->font());
        // The expected size is measured with the label's own font, so this holds for whichever
        // face was matched.
        QCOMPARE(label->size(), metrics.size(Qt::TextSingleLine, label->Caption()));
        // Empty, the BMI message keeps the size of one blank, so it can still be clicked.
        QCOMPARE(form_->Label(lblBmiMsg)->size(),
                 QFontMetrics(form_->Label(lblBmiMsg)->font()).size(Qt::TextSingleLine, " "));
        QVERIFY(form_->Label(lblBmiMsg)->width() > 0);
        form_->Label(lblBmiMsg)->SetCaption(QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        // The label grows to the right and downwards only; its top left corner stays where the
        // layout put it.
        QCOMPARE(form_->Label(lblBmiMsg)->pos(), QPoint(40, 453));
        // Nine full-width characters at 15 pixels make 135, and eleven Latin ones at about half
        // that add some 82, so the text comes to roughly 217 pixels.
        QVERIFY(form_->Label(lblBmiMsg)->width() > 200);
        form_->Label(lblBmiMsg)->SetCaption(QString());
    }

    // A result longer than its fixed label stays centred and is cut at both edges.
    void fixedLabelsCentreAndCutTheirText() {
        TLabel* label = form_->Label(lblDieDate);
        // One date and age is about 184 pixels wide (6 * 16 + 11 * 8). Twice that plus a blank is
        // about 376, so in a 210-pixel label some 83 pixels hang over on each side.
        label->SetCaption(QStringLiteral("2088年04月25日 享年98岁 2088年04月25日 享年98岁"));
        QCOMPARE(label->size(), QSize(210, 16));
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so every pixel that is not
        // transparent belongs to the text.
        label->render(&image, {}, {}, QWidget::DrawChildren);
        // True if any pixel of the column has been painted, however faintly.
        const auto inkInColumn = [&image](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
            return false;
        };
        // Two neighbouring columns are tried at each edge, since the gap between two characters
        // may fall on one of them.
        QVERIFY(inkInColumn(0) || inkInColumn(1));
        QVERIFY(inkInColumn(209) || inkInColumn(208));
        // Nothing is cut at the top or bottom: the same text in a taller label has as much ink.
        const auto inkOf = [](TLabel* l) {
            QImage ink(l->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            l->render(&ink, {}, {}, QWidget::DrawChildren);
            qint64 sum = 0;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    sum += qAlpha(ink.pixel(x, y));
            return sum;
        };
        // The single result fits into 210 pixels, so only a cut at the top or bottom could make
        // the two sums differ.
        label->SetCaption(QStringLiteral("2088年04月25日 享年98岁"));
        // Fixed sizing keeps the label at the 40 pixels given below instead of shrinking to its
        // text. It has no parent and goes away at the end of the test.
        TLabel tall(nullptr, TLabel::TSizing::Fixed);
        tall.setFont(label->font());
        // The width must equal that of the real label, so that centring puts the glyphs at the
        // same horizontal place and they are smoothed alike.
        tall.resize(210, 40);
        tall.SetCaption(label->Caption());
        QCOMPARE(inkOf(label), inkOf(&tall));
        label->SetCaption(QStringLiteral("短"));
        // Rendering paints over what is there, so the ink of the long text has to be wiped first.
        image.fill(Qt::transparent);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        QVERIFY(!inkInColumn(1));
        // A single 16-pixel character centred in 210 pixels covers columns 97 to 112. Three
        // columns inside that span are tried because a stroke may miss any one of them.
        QVERIFY(inkInColumn(105) || inkInColumn(100) || inkInColumn(110));
        label->SetCaption(QString());
    }

    // This table also feeds unfoldedListsShowWholeItems, which uses only the name column.
    void listsAndEntries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dropDownCount");
        QTest::newRow("cmbYear") << "cmbYear" << 20;
        QTest::newRow("cmbMonth") << "cmbMonth" << 12;
        QTest::newRow("cmbDay") << "cmbDay" << 20;
        QTest::newRow("cmbMind") << "cmbMind" << 8;
        QTest::newRow("cmbSmoke") << "cmbSmoke" << 8;
        QTest::newRow("cmbSex") << "cmbSex" << 8;
    }

    void listsAndEntries() {
        QFETCH(QString, name);
        QFETCH(int, dropDownCount);
        auto* list = Component<QComboBox>(name);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->maxVisibleItems(), dropDownCount);
        QCOMPARE(list->font().pixelSize(), 16);
        QCOMPARE(QFontInfo(list->font()).family(), QStringLiteral("AR PL UMing CN"));
        QStyleOptionViewItem option;
        // The row height equals the font's pixel size, so the rows have no padding. The first item
        // stands for the whole list.
        QCOMPARE(list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)).height(), 16);
    }

    // Classic look: a pick-only list shows its field on the window colour, its arrow on the button
    // colour.
    void listFieldsOnTheWindowColour() {
        const QImage image = form_->List(cmbSex)->grab().toImage();
        // The list is 113 by 24 pixels. This point lies in the field, to the right of where a
        // short item's text ends, and the next one lies in the arrow button, 14 pixels from the
        // right edge.
        QCOMPARE(QColor(image.pixel(70, 12)), form_->List(cmbSex)->palette().color(QPalette::Base));
        QCOMPARE(QColor(image.pixel(99, 5)).rgb(),
                 form_->List(cmbSex)->palette().color(QPalette::Button).rgb());
    }

    void entriesTakeAnyLength() {
        for (QLineEdit* entry : {form_->Entry(txtHeight), form_->Entry(txtWeight)}) {
            QCOMPARE(entry->font().pixelSize(), 16);
            QVERIFY(entry->hasFrame());
            // QLineEdit stops at 32767 characters by default, so the 100000 characters below would
            // be cut short if the limit had not been raised.
            QCOMPARE(entry->maxLength(), std::numeric_limits<int>::max());
            entry->setText(QString(100000, u'7'));
            QCOMPARE(entry->text().size(), 100000);
            entry->clear();
        }
    }

    // A red square with rounded corners, transparent outside them, darker along its bottom.
    void theIcon() {
        for (const int size : {72, 144}) {
            // If the resource is missing, the image is null and the size check below fails before
            // any pixel is read.
            const QImage icon = QImage(QStringLiteral(":/icons/talvane-%1.png").arg(size))
                                    .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(size, size));
            const auto at = [&](int x, int y) {
                // Points are given on a 72-pixel grid and scaled to the icon at hand: (36, 69) is
                // read at (72, 138) in the 144-pixel icon.
                return icon.pixelColor(x * size / 72, y * size / 72);
            };
            for (const QPoint corner : {QPoint(0, 0), QPoint(71, 0), QPoint(0, 71), QPoint(71, 71)})
                QCOMPARE(at(corner.x(), corner.y()).alpha(), 0);
            QCOMPARE(at(6, 36), QColor(0xED, 0x1C, 0x24));  // beside the skull
            QCOMPARE(at(36, 69), QColor(0x82, 0x00, 0x00)); // the shadow
            QCOMPARE(at(29, 29), QColor(Qt::white));        // an eye
        }
        QVERIFY(!form_->windowIcon().isNull());
    }

    void picturesAreTheEmbeddedOnes() {
        QCOMPARE(form_->Image(imgMain)->Picture().size(), QSize(713, 504));
        // The calculate button starts with the picture of img002 and the reset button with that of
        // img003.
        QCOMPARE(form_->Image(imgBtnCalc)->Picture(), form_->Image(img002)->Picture());
        QCOMPARE(form_->Image(imgBtnReset)->Picture(), form_->Image(img003)->Picture());
        // These two make the comparisons above mean something: they would also hold if all four
        // pictures were the same.
        QVERIFY(form_->Image(img001)->Picture() != form_->Image(img002)->Picture());
        QVERIFY(form_->Image(img003)->Picture() != form_->Image(img004)->Picture());
        for (TImage* image : {form_->Image(img001), form_->Image(img002), form_->Image(img003),
                              form_->Image(img004)})
            QCOMPARE(image->Picture().size(), QSize(82, 43));
    }

    // Later components lie over earlier ones; the lists and entries over all.
    void paintOrder() {
        // Qt keeps child widgets in stacking order and paints the later ones on top, so an index
        // in this list is a height in the stack.
        const QObjectList children = form_->children();
        const auto position = [&children](QWidget* w) { return children.indexOf(w); };
        // Differs from the declaration order in that the lists and entries come last: cmbYear is
        // declared third but stands 27th here.
        const QList<QWidget*> paintOrder = {
            form_->Image(imgMain),     form_->Image(imgBtnCalc), form_->Label(Label1),
            form_->Label(Label2),      form_->Label(Label3),     form_->Label(Label4),
            form_->Label(Label5),      form_->Label(Label6),     form_->Label(Label7),
            form_->Label(Label8),      form_->Label(lblDieDate), form_->Label(lblTimeLeft),
            form_->Image(imgBtnReset), form_->Label(lblBmiMsg),  form_->Label(Label10),
            form_->Label(Label11),     form_->Label(Label12),    form_->Label(Label13),
            form_->Label(Label14),     form_->Label(lblAd2),     form_->Label(lblAd1),
            form_->Label(lblHomePage), form_->Image(img001),     form_->Image(img002),
            form_->Image(img003),      form_->Image(img004),     form_->List(cmbYear),
            form_->List(cmbMonth),     form_->List(cmbDay),      form_->Entry(txtHeight),
            form_->Entry(txtWeight),   form_->List(cmbMind),     form_->List(cmbSmoke),
            form_->List(cmbSex)};
        // Comparing neighbours is enough to prove the whole order. A widget further down the list
        // that is not a child of the form has index -1 and fails against the one before it.
        for (int i = 1; i < paintOrder.size(); ++i)
            QVERIFY2(position(paintOrder[i - 1]) < position(paintOrder[i]),
                     qPrintable(paintOrder[i]->objectName()));
    }

    // The places of the hidden pictures belong to the background.
    void hiddenPicturesAreNeverHit() {
        // This point lies inside img001 and the next inside img004. Both are hidden, so childAt
        // passes through to the picture behind them.
        QCOMPARE(form_->childAt(300, 250), form_->Image(imgMain));
        QCOMPARE(form_->childAt(300, 400), form_->Image(imgMain));
        // The last two points show that visible controls do win over the background.
        QCOMPARE(form_->childAt(100, 390), form_->Image(imgBtnCalc));
        QCOMPARE(form_->childAt(100, 100), form_->List(cmbYear));
    }

    void tabOrderRunsRoundTheListsAndEntries() {
        form_->show();
        // Keyboard focus needs an active window; without one, QApplication::focusWidget() would be
        // null and the key clicks would have no target.
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->List(cmbYear)->setFocus(); // an earlier test may have left it elsewhere
        QCOMPARE(QApplication::focusWidget(), form_->List(cmbYear));
        QStringList visited;
        // Eight controls take part, so the eighth Tab must come back to cmbYear, where the round
        // began.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"cmbMonth", "cmbDay", "txtHeight", "txtWeight", "cmbMind",
                                       "cmbSmoke", "cmbSex", "cmbYear"}));
        // Without a focus policy the picture buttons stay out of the tab chain and a click on them
        // leaves the focus where it was.
        for (TImage* button : {form_->Image(imgBtnCalc), form_->Image(imgBtnReset)})
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        form_->hide();
    }

    // Last: an unfolded list takes the focus from the window.
    // Unfolded, a list is never narrower than its items: no row is cut short
    // ("2015" in the 57-pixel year list), and it opens at the field's left edge.
    void unfoldedListsShowWholeItems() {
        QFETCH(QString, name);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        auto* list = Component<QComboBox>(name);
        list->showPopup();
        QAbstractItemView* view = list->view();
        // The popup may appear only after events have been handled, so this polls instead of
        // checking once.
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->window()->geometry().left(), list->mapToGlobal(QPoint(0, 0)).x());
        QVERIFY(view->window()->width() >= list->width());
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QRect cell = view->visualRect(list->model()->index(row, 0));
            // Only the rows in view are measured. A list with more items than its drop-down count
            // keeps the rest scrolled out of sight.
            if (!cell.intersects(view->viewport()->rect())) continue;
            const QString text = list->itemText(row);
            QStyleOptionViewItem option;
            option.initFrom(view);
            // The option starts from the view, so the list's own font is put in to measure the
            // text as the list draws it.
            option.font = list->font();
            const QSize needed =
                list->itemDelegate()->sizeHint(option, list->model()->index(row, 0));
            // A cell can be wider than the viewport when the view scrolls sideways, so both must
            // have room for the item.
            QVERIFY2(cell.width() >= needed.width() && view->viewport()->width() >= needed.width(),
                     qPrintable(QStringLiteral("%1: row %2 «%3» gets %4 of %5 pixels")
                                    .arg(name)
                                    .arg(row)
                                    .arg(text)
                                    .arg(view->viewport()->width())
                                    .arg(needed.width())));
            // elidedText returns the text unchanged only if it fits, so an ellipsis in the result
            // means a cut row.
            QCOMPARE(metrics.elidedText(text, Qt::ElideRight, cell.width()), text);
        }
        list->hidePopup();
        // Waits until the popup is really gone, so that the next row of the table does not start
        // with it still open.
        QTRY_VERIFY(!view->window()->isVisible());
        form_->hide();
    }
    // Qt Test finds a table by the test's name plus _data, so sharing one takes this forwarding
    // slot.
    void unfoldedListsShowWholeItems_data() { listsAndEntries_data(); }
};

} // namespace

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
