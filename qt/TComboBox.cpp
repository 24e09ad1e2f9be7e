#include "qt/TComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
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
