// The life card on Qt: the form's list of steps (form/Card.h) painted with
// QPainter in card pixels, onto whatever the painter maps them to (an image
// at 1× or 2×, the card window, a printed page), and its PNG.
#pragma once

#include "form/Card.h"

#include <QByteArray>
#include <QImage>

class QPainter;

// Paints the steps in order, in card pixels: the painter's transform maps
// them onto its device. Fills, frames and lines land on whole device
// pixels wherever the transform is a whole scale.
void PaintCard(QPainter& painter, const talvane::TCard& card);

// The card as an opaque image of kCardSize × scale pixels, at a device
// pixel ratio of scale.
QImage CardImage(const talvane::TCard& card, int scale = 1);

// The image as a PNG of its pixels only: no time, text or colour-profile
// chunk, so the same card gives the same bytes run after run.
QByteArray PngOf(const QImage& image);
