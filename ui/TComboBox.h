// A pick-only drop-down list whose unfolded list, like the classic
// toolkit's, is never narrower than its widest item needs: it opens at the
// field's left edge, at least as wide as the field, wider where an item
// would otherwise be cut.
#pragma once

#include <QComboBox>

class TComboBox final : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
