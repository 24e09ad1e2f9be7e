// A pick-only drop-down list whose unfolded list, like the classic
// toolkit's, has items of a fixed height and is never narrower than its
// widest item needs: it opens at the field's left edge, at least as wide as
// the field, wider where an item would otherwise be cut. The unfolded list
// is set up at the first unfolding, not before: most lists never unfold.
#pragma once

#include <QComboBox>

class TComboBox final : public QComboBox {
    Q_OBJECT

public:
    TComboBox(QWidget* parent, int itemHeight);

    void showPopup() override;

    // Where the picked item's text is drawn in the folded list, and the
    // character at a point of it (-1 outside the text), in the list's own
    // coordinates: what a reader's review of the screen asks.
    QRect CharacterRect(int offset) const;
    int OffsetAt(QPoint point) const;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect TextArea() const;
    QModelIndex ItemAt(int index) const;
    void SetCurrentQuietly(const QModelIndex& item);

    int itemHeight_;
    bool unfolded_ = false;
};
