// The window as laid out: geometry, fonts, texts, paint and tab order.
#include "tests/support/QtWindowTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

namespace {

using namespace talvane;
using enum TComponentId;

const QColor kWindowText = QColor(Qt::black);

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The face that stands in for each of the design's on this system.
QString StandIn(TFace face) {
    return face == TFace::Song ? QStringLiteral("AR PL UMing CN")
                               : QStringLiteral("WenQuanYi Micro Hei");
}

class FormLayoutTest : public TQtWindowTest {
    Q_OBJECT

public:
    FormLayoutTest() : TQtWindowTest(TWindowPer::Class) {}

private slots:
    void window() {
        QCOMPARE(form_->windowTitle(), FromUtf8(kForm.Caption));
        const QSize client(kForm.ClientWidth, kForm.ClientHeight);
        QCOMPARE(form_->size(), client);
        QCOMPARE(form_->minimumSize(), client);
        QCOMPARE(form_->maximumSize(), client);
        const Qt::WindowFlags flags = form_->windowFlags();
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), kForm.MinimizeButton);
        QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), kForm.MaximizeButton);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor::fromRgb(kForm.Color.Rgb));
        QVERIFY(form_->autoFillBackground());
        QVERIFY(!form_->windowIcon().isNull());
    }

    // One row per component of the table.
    void components_data() {
        QTest::addColumn<int>("id");
        for (const TComponent& component : kComponents)
            QTest::newRow(component.Name.data()) << static_cast<int>(component.Id);
    }

    // Each component is a widget of its kind, named and placed as the table
    // says; an auto-sized label's size follows its text (below).
    void geometry_data() { components_data(); }
    void geometry() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        QWidget* widget = form_->Control(c.Id);
        QCOMPARE(widget->objectName(), FromUtf8(c.Name));
        QCOMPARE(widget->isVisibleTo(form_), c.Visible);
        const QRect bounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height);
        if (c.Sizing == TSizing::Auto)
            QCOMPARE(widget->pos(), bounds.topLeft());
        else
            QCOMPARE(widget->geometry(), bounds);
        switch (c.Kind) {
        case TKind::Image: QVERIFY(qobject_cast<TImage*>(widget)); break;
        case TKind::Label: QVERIFY(qobject_cast<TLabel*>(widget)); break;
        case TKind::ComboBox: QVERIFY(qobject_cast<QComboBox*>(widget)); break;
        case TKind::Edit: QVERIFY(qobject_cast<QLineEdit*>(widget)); break;
        }
    }

    // Caption, font, colour and cursor as the table gives them; the face is
    // the installed stand-in (AR PL UMing for 宋体, WenQuanYi Micro Hei for
    // MS Sans Serif).
    void labels_data() {
        QTest::addColumn<int>("id");
        for (const TComponent& component : kComponents)
            if (component.Kind == TKind::Label)
                QTest::newRow(component.Name.data()) << static_cast<int>(component.Id);
    }
    void labels() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        TLabel* label = form_->Label(c.Id);
        QCOMPARE(label->Caption(), FromUtf8(c.Caption));
        QCOMPARE(label->font().pixelSize(), c.Font.PixelHeight());
        QCOMPARE(label->font().bold() || label->Emboldened(), c.Font.Bold);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 c.Font.Color.System ? kWindowText : QColor::fromRgb(c.Font.Color.Rgb));
        QCOMPARE(QFontInfo(label->font()).family(), StandIn(c.Font.Face));
        QCOMPARE(label->cursor().shape(),
                 c.Cursor == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QVERIFY(!label->autoFillBackground());
    }

    // The Chinese glyphs come from the face asked for, not from a fallback.
    void glyphsAreDrawnInTheResolvedFace_data() {
        QTest::addColumn<int>("id");
        // A bold one is its face emboldened, not another face's bold.
        for (const TComponentId id : {Label1, Label10, lblAd1, lblDieDate, lblTimeLeft})
            QTest::newRow(Component(id).Name.data()) << static_cast<int>(id);
    }

    void glyphsAreDrawnInTheResolvedFace() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        const QString family = StandIn(c.Font.Face);
        TLabel* label = form_->Label(c.Id);
        // The results are empty until a calculation: one of theirs.
        const QString text = label->Caption().isEmpty() ? QStringLiteral("2114年11月26日 享年98岁")
                                                        : label->Caption();
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QCOMPARE(run.rawFont().familyName(), family);
    }

    // Every caption, list item and entry text is drawn from real glyphs, never
    // boxes; run again by CTest on a system without any Song face.
    void noGlyphIsMissing() {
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
        for (const talvane::TComponent& component : talvane::kComponents) {
            QWidget* widget = form_->Control(component.Id);
            if (auto* label = qobject_cast<TLabel*>(widget))
                QCOMPARE(missing(label->Caption(), label->font()), 0);
            if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    QCOMPARE(missing(list->itemText(i), list->font()), 0);
        }
        const QFont results = form_->Label(lblDieDate)->font();
        QCOMPARE(missing(QStringLiteral("2088年04月25日 享年98岁 759月,或者23124天"), results), 0);
        QCOMPARE(missing(QStringLiteral("您的BMI值:22.86,体质:正常范围"),
                         form_->Label(lblBmiMsg)->font()),
                 0);
        QCOMPARE(missing(QStringLiteral("175"), form_->Entry(txtHeight)->font()), 0);
    }

    // With a Ming face whose ideographs are one em wide and Latin half an em,
    // the captions in 宋体 take the widths of the layout (the home page's host
    // is a build setting, not the layout's text).
    void captionWidthsOfTheLayout_data() {
        QTest::addColumn<int>("id");
        for (const TComponent& c : kComponents)
            if (c.Kind == TKind::Label && c.Font.Face == TFace::Song && !c.Caption.empty() &&
                c.Id != lblHomePage)
                QTest::newRow(c.Name.data()) << static_cast<int>(c.Id);
    }

    void captionWidthsOfTheLayout() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        QCOMPARE(form_->Control(c.Id)->width(), c.Bounds.Width);
    }

    // What the user types may lie outside the Ming face: the entries draw it
    // with another face (here a Hebrew letter, in DejaVu Sans).
    void entriesFallBackToOtherFaces() {
        for (QLineEdit* entry : {form_->Entry(txtHeight), form_->Entry(txtWeight)}) {
            QTextLayout layout(QStringLiteral("1א"), entry->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList families;
            for (const QGlyphRun& run : layout.glyphRuns())
                families << run.rawFont().familyName();
            QVERIFY2(families.contains("AR PL UMing CN") && families.size() == 2,
                     qPrintable(families.join(", ")));
        }
    }

    void autoSizedLabelsFollowTheirText() {
        TLabel* label = form_->Label(Label7);
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->size(), metrics.size(Qt::TextSingleLine, label->Caption()));
        // Empty, the BMI message keeps the size of one blank, so it can still be clicked.
        QCOMPARE(form_->Label(lblBmiMsg)->size(),
                 QFontMetrics(form_->Label(lblBmiMsg)->font()).size(Qt::TextSingleLine, " "));
        QVERIFY(form_->Label(lblBmiMsg)->width() > 0);
        form_->Label(lblBmiMsg)->SetCaption(QStringLiteral("您的BMI值:22.86,体质:正常范围"));
        const TRect& placed = Component(lblBmiMsg).Bounds;
        QCOMPARE(form_->Label(lblBmiMsg)->pos(), QPoint(placed.Left, placed.Top));
        QVERIFY(form_->Label(lblBmiMsg)->width() > 200);
        form_->Label(lblBmiMsg)->SetCaption(QString());
    }

    // A result longer than its fixed label stays centred and is cut at both edges.
    void fixedLabelsCentreAndCutTheirText() {
        TLabel* label = form_->Label(lblDieDate);
        const TRect& placed = Component(lblDieDate).Bounds;
        const int width = placed.Width;
        label->SetCaption(QStringLiteral("2088年04月25日 享年98岁 2088年04月25日 享年98岁"));
        QCOMPARE(label->size(), QSize(width, placed.Height));
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        const auto inkInColumn = [&image](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
            return false;
        };
        QVERIFY(inkInColumn(0) || inkInColumn(1));
        QVERIFY(inkInColumn(width - 1) || inkInColumn(width - 2));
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
        label->SetCaption(QStringLiteral("2088年04月25日 享年98岁"));
        TLabel tall(nullptr, TLabel::TSizing::Fixed);
        tall.setFont(label->font());
        tall.SetEmboldened(label->Emboldened());
        tall.resize(width, 40);
        tall.SetCaption(label->Caption());
        QCOMPARE(inkOf(label), inkOf(&tall));
        label->SetCaption(QStringLiteral("短"));
        image.fill(Qt::transparent);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        QVERIFY(!inkInColumn(1));
        QVERIFY(inkInColumn(width / 2) || inkInColumn(width / 2 - 5) || inkInColumn(width / 2 + 5));
        label->SetCaption(QString());
    }

    void listsAndEntries_data() {
        QTest::addColumn<int>("id");
        for (const TComponentId id : kControlOrder)
            QTest::newRow(Component(id).Name.data()) << static_cast<int>(id);
    }

    void listsAndEntries() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        QWidget* control = form_->Control(c.Id);
        QCOMPARE(control->font().pixelSize(), c.Font.PixelHeight());
        QCOMPARE(control->font().bold(), c.Font.Bold);
        QCOMPARE(QFontInfo(control->font()).family(), StandIn(c.Font.Face));
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            QVERIFY(!list->isEditable());
            QCOMPARE(list->maxVisibleItems(), c.DropDownCount);
        }
    }

    void lists_data() {
        QTest::addColumn<int>("id");
        for (const TComponentId id : kControlOrder)
            if (Component(id).Kind == TKind::ComboBox)
                QTest::newRow(Component(id).Name.data()) << static_cast<int>(id);
    }

    // Classic look: a pick-only list shows its field on the window colour, its arrow on the button
    // colour.
    void listFieldsOnTheWindowColour() {
        const QImage image = form_->List(cmbSex)->grab().toImage();
        // Right of the item's text, and on the arrow's button near its top.
        const int width = image.width();
        QCOMPARE(QColor(image.pixel(width - 43, image.height() / 2)),
                 form_->List(cmbSex)->palette().color(QPalette::Base));
        QCOMPARE(QColor(image.pixel(width - 14, 5)).rgb(),
                 form_->List(cmbSex)->palette().color(QPalette::Button).rgb());
    }

    void entriesTakeAnyLength() {
        for (QLineEdit* entry : {form_->Entry(txtHeight), form_->Entry(txtWeight)}) {
            QVERIFY(entry->hasFrame());
            QCOMPARE(entry->maxLength(), std::numeric_limits<int>::max());
            entry->setText(QString(100000, u'7'));
            QCOMPARE(entry->text().size(), 100000);
            entry->clear();
        }
    }

    // A red square with rounded corners, transparent outside them, darker along its bottom.
    void theIcon() {
        for (const int size : {72, 144}) {
            const QImage icon = QImage(QStringLiteral(":/icons/talvane-%1.png").arg(size))
                                    .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(size, size));
            const auto at = [&](int x, int y) {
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

    // Each visible picture shows the drawing the table names; the buttons
    // start released.
    void picturesAreTheEmbeddedOnes() {
        for (std::size_t i = 1; i <= kPictureCount; ++i) {
            const auto picture = static_cast<TPicture>(i);
            const TSize size = PictureSize(picture);
            QCOMPARE(form_->Picture(picture).size(), QSize(size.Width, size.Height));
        }
        QVERIFY(form_->Picture(TPicture::CalcGold) != form_->Picture(TPicture::CalcRed));
        for (const TComponent& c : kComponents)
            if (c.Kind == TKind::Image && c.Visible)
                QCOMPARE(form_->Image(c.Id)->Picture(), form_->Picture(c.Picture));
    }

    // Later components lie over earlier ones; the lists and entries over all.
    void paintOrder() {
        const QObjectList children = form_->children();
        QList<QWidget*> order;
        for (const TComponentId id : kPaintOrder)
            order << form_->Control(id);
        for (const TComponentId id : kControlOrder)
            order << form_->Control(id);
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(children.indexOf(order[i - 1]) < children.indexOf(order[i]),
                     qPrintable(order[i]->objectName()));
    }

    // The places of the hidden pictures belong to the background.
    void hiddenPicturesAreNeverHit() {
        const auto centre = [](TComponentId id) {
            const TRect& r = Component(id).Bounds;
            return QPoint(r.Left + r.Width / 2, r.Top + r.Height / 2);
        };
        for (const TComponentId hidden : {img001, img002, img003, img004})
            QCOMPARE(form_->childAt(centre(hidden)), form_->Image(imgMain));
        QCOMPARE(form_->childAt(centre(imgBtnCalc)), form_->Image(imgBtnCalc));
        QCOMPARE(form_->childAt(centre(cmbYear)), form_->List(cmbYear));
    }

    // Round the table's stops that are targets now; a click takes no focus.
    void tabOrderRunsRoundTheTablesStops() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QList<QWidget*> order;
        for (const TComponentId id : TabOrder())
            if (form_->Form().IsTabStop(id)) order << form_->Control(id);
        QCOMPARE(order.size(), static_cast<qsizetype>(TabOrder().size()) - 2); // two empty labels
        order.front()->setFocus();
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
        }
        for (const TComponentId id : TabOrder()) {
            const Qt::FocusPolicy policy = form_->Control(id)->focusPolicy();
            if (Component(id).Kind == TKind::ComboBox || Component(id).Kind == TKind::Edit)
                continue;
            QCOMPARE(policy, form_->Form().IsTabStop(id) ? Qt::TabFocus : Qt::NoFocus);
        }
        form_->hide();
    }

    // Last: an unfolded list takes the focus from the window.
    // Unfolded, a list shows items of the table's height and is never
    // narrower than its items: no row is cut short ("2015" in the 57-pixel
    // year list), and it opens at the field's left edge.
    void unfoldedListsShowWholeItems() {
        QFETCH(int, id);
        const TComponent& c = Component(static_cast<TComponentId>(id));
        const QString name = FromUtf8(c.Name);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        auto* list = form_->List(c.Id);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->visualRect(list->model()->index(0, 0)).height(), c.ItemHeight);
        QCOMPARE(view->window()->geometry().left(), list->mapToGlobal(QPoint(0, 0)).x());
        QVERIFY(view->window()->width() >= list->width());
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QRect cell = view->visualRect(list->model()->index(row, 0));
            if (!cell.intersects(view->viewport()->rect())) continue;
            const QString text = list->itemText(row);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = list->font();
            const QSize needed =
                list->itemDelegate()->sizeHint(option, list->model()->index(row, 0));
            QVERIFY2(cell.width() >= needed.width() && view->viewport()->width() >= needed.width(),
                     qPrintable(QStringLiteral("%1: row %2 «%3» gets %4 of %5 pixels")
                                    .arg(name)
                                    .arg(row)
                                    .arg(text)
                                    .arg(view->viewport()->width())
                                    .arg(needed.width())));
            QCOMPARE(metrics.elidedText(text, Qt::ElideRight, cell.width()), text);
        }
        list->hidePopup();
        QTRY_VERIFY(!view->window()->isVisible());
        form_->hide();
    }
    void unfoldedListsShowWholeItems_data() { lists_data(); }
};

} // namespace

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
