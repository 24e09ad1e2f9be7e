#include "ui/Pictures.h"

#include <QResource>

QImage ToImage(const talvane::TBitmap24& bitmap) {
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB32);
    const std::uint8_t* source = bitmap.Rgb.data();
    for (int y = 0; y < bitmap.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width; ++x, source += 3) row[x] = qRgb(source[0], source[1], source[2]);
    }
    return image;
}

QImage LoadPicture(const QString& name, qreal devicePixelRatio) {
    const bool large = devicePixelRatio > 1;
    // Stored uncompressed, so the bytes are read in place.
    const QResource resource(QStringLiteral(":/pictures/%1%2.jpg").arg(name, large ? "@2x" : ""));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw talvane::EJpegError("JPEG error: picture \"" + name.toStdString() + "\" is not embedded");
    QImage image = ToImage(talvane::DecodeJpeg({resource.data(), static_cast<std::size_t>(resource.size())}));
    image.setDevicePixelRatio(large ? 2 : 1);
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {72, 144, 256}) icon.addFile(QStringLiteral(":/icons/talvane-%1.png").arg(size));
    return icon;
}
