// The window's two faces at a character height in pixels (the em height, as
// the layout gives it). "宋体" asks for SimSun where it exists and otherwise
// for an installed Ming face of the Simplified Chinese character set;
// "MS Sans Serif" takes a Simplified Chinese sans face for what it lacks.
#pragma once

#include <QFont>

QFont SongFont(int pixelHeight, bool bold = false);
QFont SansSerifFont(int pixelHeight, bool bold = false);
