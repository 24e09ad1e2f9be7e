// The program's pictures, drawn with QPainter in the coordinates of their
// 1× size; a device pixel scale renders the same drawing larger and crisp.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

struct TButtonLook {
    QColor TopLine, BodyTop, BodyBottom, BottomLine, Border;
};

extern const TButtonLook kRedButton;  // released
extern const TButtonLook kGoldButton; // pressed

QImage DrawBackground(int scale);                                           // 713 × 504
QImage DrawButton(const TButtonLook& look, const QString& text, int scale); // 82 × 43
QImage DrawIcon(int size);                                                  // square, with alpha
