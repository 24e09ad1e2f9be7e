// The window's fonts as Qt fonts: a face of the component table at its
// character height in pixels (the em height). "宋体" asks for SimSun where it
// exists and otherwise for an installed Ming face of the Simplified Chinese
// character set; "MS Sans Serif" for a Simplified Chinese sans face.
#pragma once

#include "form/Components.h"

#include <QFont>

class QPainter;
class QRect;
class QString;

// For the program's own texts: captions, results, list items, the boxes.
QFont ProgramFont(const talvane::TFontSpec& spec);

// The Song faces have no bold: asked for one, fontconfig hands over another
// face's bold (a Hei). So a bold Song is its regular face emboldened, as
// Windows and the browsers draw it: struck twice, a pixel apart
// (TLabel::SetEmboldened), and ProgramFont gives the regular weight.
inline bool Emboldened(const talvane::TFontSpec& spec) {
    return spec.Bold && spec.Face == talvane::TFace::Song;
}

// Draws the text in the painter's font and pen, struck twice or more, a
// pixel apart, where emboldened.
void DrawProgramText(QPainter& painter, const QRect& box, int flags, const QString& text,
                     bool emboldened);

// An entry's font, with other faces drawing the characters it lacks in
// what the user types.
QFont EntryFont(const talvane::TFontSpec& spec);
