// The program's pictures, drawn with QPainter in the coordinates of their
// 1× size (the table's PictureSize); a device pixel scale renders the same
// drawing larger and crisp. The texts drawn are the table's: the headings
// are the results' descriptions, a button's text is its name.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

struct TButtonLook {
    QColor TopLine, BodyTop, BodyBottom, BottomLine, Border;
};

extern const TButtonLook kRedButton;  // released
extern const TButtonLook kGoldButton; // pressed

QImage DrawBackground(int scale);
QImage DrawButton(const TButtonLook& look, const QString& text, int scale);
QImage DrawIcon(int size); // square, with alpha
