// Writes a QImage as a baseline JPEG (8-bit, three components, no chroma
// subsampling) with libjpeg's compressor.
#pragma once

#include <QImage>
#include <QString>

bool WriteBaselineJpeg(const QImage& image, const QString& path, int quality);
