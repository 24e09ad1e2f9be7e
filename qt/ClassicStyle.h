// The classic, unthemed look on every platform: Qt's "Windows" style, with
// the field of a pick-only list on the window colour like an entry's (that
// style paints it in the button colour); the arrow keeps the button colour.
#pragma once

#include <QProxyStyle>

class TClassicStyle : public QProxyStyle {
public:
    TClassicStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
