// The window's pictures and the program's icon, embedded in the executable.
// The JPEGs are decoded from memory with libjpeg (jpeg/JpegDecoder.h), not
// with the toolkit's own image readers.
#pragma once

#include "jpeg/JpegDecoder.h"

#include <QIcon>
#include <QImage>
#include <QString>

// Decodes ":/pictures/<name>.jpg" ("background", "calc-gold", "calc-red",
// "reset-red", "reset-gold"). Throws talvane::EJpegError.
QImage LoadPicture(const QString& name);

// The bitmap as an opaque 32-bit image, the format that paints fastest.
QImage ToImage(const talvane::TBitmap24& bitmap);

QIcon ProgramIcon();
