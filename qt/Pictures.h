// The window's pictures and the program's icon, embedded in the executable.
// The JPEGs are decoded from memory with libjpeg (jpeg/JpegDecoder.h), not
// with the toolkit's own image readers.
#pragma once

#include "form/Components.h"
#include "jpeg/JpegDecoder.h"

#include <QIcon>
#include <QImage>
#include <stdexcept>

// A picture that the executable does not hold.
class EMissingPicture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes the picture's drawing, or its 2× drawing where the device pixel
// ratio is above 1, so that it stays sharp. Throws EMissingPicture, or
// talvane::EJpegError when it does not decode.
QImage LoadPicture(talvane::TPicture picture, qreal devicePixelRatio = 1);

// The bitmap as an opaque 32-bit image, the format that paints fastest.
QImage ToImage(const talvane::TBitmap24& bitmap);

// The 72 × 72 icon, with its 144 × 144 drawing where the device pixel ratio is above 1.
QIcon ProgramIcon(qreal devicePixelRatio = 1);
