#include "ui/TComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>

void TComboBox::showPopup() {
    QAbstractItemView* list = view();
    // The widest item with the delegate's margins, the scroll bar the list
    // shows beyond maxVisibleItems, and the frame round the list.
    const int scrollBar =
        count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    const int frame = 2 * list->frameWidth();
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + frame);
    QComboBox::showPopup();
}
