#include "qt/TComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace {

// Drop-down items of a fixed height in pixels.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

// Where a reader listens, the unfolded list's selected item is the picked
// one (the item Orca reads as the value), set quietly: a selection the
// program makes is no news. A pick by the user in the focused list makes
// the item the current one and moves a reader to it, which it then reads,
// as a native list's pick does; the item is current, and claims the focus,
// only while the list has it.
TComboBox::TComboBox(QWidget* parent, int itemHeight) : QComboBox(parent), itemHeight_(itemHeight) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!QAccessible::isActive() || index < 0) return;
        QItemSelectionModel* selection = view()->selectionModel();
        const QSignalBlocker quiet(selection);
        selection->select(ItemAt(index), QItemSelectionModel::ClearAndSelect);
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!QAccessible::isActive() || !hasFocus() || index < 0) return;
        SetCurrentQuietly(ItemAt(index));
        QAccessibleEvent picked(view(), QAccessible::Focus);
        picked.setChild(index);
        QAccessible::updateAccessibility(&picked);
    });
}

QModelIndex TComboBox::ItemAt(int index) const {
    return model()->index(index, modelColumn(), rootModelIndex());
}

void TComboBox::SetCurrentQuietly(const QModelIndex& item) {
    QItemSelectionModel* selection = view()->selectionModel();
    const QSignalBlocker quiet(selection);
    selection->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
}

void TComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (QAccessible::isActive() && !view()->isVisible()) SetCurrentQuietly({});
}

// The style's field, less the pixel it keeps clear each side of the text.
QRect TComboBox::TextArea() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

// Left-aligned and centred in height, as the style draws it.
QRect TComboBox::CharacterRect(int offset) const {
    const QString text = currentText();
    if (offset < 0 || offset >= text.size()) return {};
    const QRect area = TextArea();
    const QFontMetrics metrics = fontMetrics();
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    return {area.left() + metrics.horizontalAdvance(text.left(offset)), top,
            metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height()};
}

int TComboBox::OffsetAt(QPoint point) const {
    for (int offset = 0; offset < currentText().size(); ++offset)
        if (CharacterRect(offset).contains(point)) return offset;
    return -1;
}

void TComboBox::showPopup() {
    if (!unfolded_) {
        unfolded_ = true;
        setItemDelegate(new TItemHeightDelegate(itemHeight_, this));
    }
    QAbstractItemView* list = view();
    // The widest item with the delegate's margins, the scroll bar the list
    // shows beyond maxVisibleItems, and the frame round the list.
    const int scrollBar =
        count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    const int frame = 2 * list->frameWidth();
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + frame);
    QComboBox::showPopup();
}
