// The program's pictures, drawn with QPainter in the coordinates of their
// 1× size (the table's PictureSize); a device pixel scale renders the same
// drawing larger and crisp. The texts drawn are the table's: the headings
// are the results' descriptions, a button's text is its name.
#pragma once

#include "form/Components.h"

#include <QImage>

// The background, or a button state in its look (pressed gold, released
// red) with its button's name, on the background where the button stands.
QImage DrawPicture(talvane::TPicture picture, int scale);
// The icon, square, with alpha: the design's drawing, or up to
// talvane::kSimpleIconUpTo pixels a simpler one made for small sizes (at
// 16, pixel by pixel). Below talvane::kIconSize it is crisp: each pixel is
// one of the icon's colours or clear, its lines whole pixels wide.
QImage DrawIcon(int size);
// The Windows installer's picture: the red panel with the icon and the
// product's name, at the table's size.
QImage DrawInstallerPicture();
