/*
 * Builds the whole icon in memory, then writes it to disk in one go. WriteIcon first encodes each
 * image, as PNG from 256 pixels up and as a headerless bitmap below, because the directory in
 * front needs each entry's length and offset. The directory lists the entries in the order in
 * which their data follows. Put16 and Put32 append the low byte first on any host, as the format
 * requires.
 */
#include "IcoWriter.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace {

void Put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}
void Put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// A bitmap without its file header: the header says twice the height (the
// colours, then the mask), rows bottom up.
QByteArray Bitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    // Mask rows hold one bit a pixel, padded to whole 4-byte units: 16 pixels take 4 bytes, 48
    // take 8.
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    Put32(out, 40);
    Put32(out, static_cast<quint32>(size));
    Put32(out, static_cast<quint32>(2 * size));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0); // BI_RGB
    Put32(out, static_cast<quint32>(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put32(out, image.pixel(x, y)); // 0xAARRGGBB: B, G, R, A in the file
    // The mask: set where the icon is fully transparent.
    for (int y = size - 1; y >= 0; --y) {
        // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

bool WriteIcon(const QList<QImage>& images, const QString& path) {
    QList<QByteArray> entries;
    for (const QImage& image : images)
        entries.append(image.width() >= 256 ? Png(image) : Bitmap(image));
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, static_cast<quint16>(images.size()));
    // Data starts after the 6-byte header and 16 bytes for each entry: with three images the first
    // lies at 54.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 means 256
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0'); // no palette
        out.append('\0');
        Put16(out, 1);  // planes
        Put16(out, 32); // bits a pixel
        Put32(out, static_cast<quint32>(entries[i].size()));
        Put32(out, offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.append(entry);
    QFile file(path);
    // False when the file cannot be opened or takes fewer bytes than were built.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
