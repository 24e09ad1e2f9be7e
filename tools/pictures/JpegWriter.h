// Writes a QImage as a baseline JPEG (8-bit, three components) with
// libjpeg's compressor: without chroma subsampling (4:4:4), which keeps the
// thin strokes of small text clean, or, for the decoder's tests, at 4:2:0,
// the common subsampling of photographs.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

enum class TChroma { Full, Half };

QByteArray EncodeBaselineJpeg(const QImage& image, int quality, TChroma chroma = TChroma::Full);
bool WriteBaselineJpeg(const QImage& image, const QString& path, int quality);
