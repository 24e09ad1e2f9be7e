// The classic dotted focus rectangle, drawn inverting what lies beneath so
// that it shows on any picture and any colour, one pixel of the window wide
// at every scale.
#pragma once

class QPainter;
class QRect;

void DrawFocusFrame(QPainter& painter, const QRect& rect);
