/*
 * Paints a pick-only combo box in two passes with different palettes, and hands every other
 * control to the base style unchanged.
 */
#include "qt/ClassicStyle.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

TClassicStyle::TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void TClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || combo->editable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox field = *combo;
    field.palette.setBrush(QPalette::Button, combo->palette.brush(QPalette::Base));
    // Left in, the arrow would take the Base brush set above.
    field.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &field, painter, widget);

    QStyleOptionComboBox arrow = *combo;
    // Keeps the arrow alone, and only where the caller asked for it, so this pass leaves the field
    // as painted.
    arrow.subControls &= SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &arrow, painter, widget);
}
