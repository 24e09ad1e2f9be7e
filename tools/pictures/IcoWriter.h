// Writes a Windows icon file holding one image per size: 32-bit BGRA
// bitmaps with their mask for the small sizes, which every Windows reads,
// and PNG for 256 × 256, as Windows' own icons store it.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

// images: square, with alpha, each of another size up to 256.
bool WriteIcon(const QList<QImage>& images, const QString& path);
