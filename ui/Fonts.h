// The window's two faces at a character height in pixels (the em height, as
// the layout gives it). "宋体" asks for SimSun where it exists and otherwise
// for an installed Ming face of the Simplified Chinese character set;
// "MS Sans Serif" takes a Simplified Chinese sans face for what it lacks.
#pragma once

#include <QFont>

// For the program's own texts: captions, results, list items.
QFont SongFont(int pixelHeight, bool bold = false);
QFont SansSerifFont(int pixelHeight, bool bold = false);

// "宋体" at 16 pixels for what the user types, with other faces drawing the
// characters it lacks.
QFont EntryFont();
