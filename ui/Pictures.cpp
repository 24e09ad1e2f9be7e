#include "ui/Pictures.h"

#include <QResource>

QImage ToImage(const talvane::TBitmap24& bitmap) {
    // A view of the bitmap's rows, converted in one pass (vectorised by Qt).
    const QImage view(bitmap.Rgb.data(), bitmap.Width, bitmap.Height, bitmap.Width * 3,
                      QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
}

QImage LoadPicture(const QString& name, qreal devicePixelRatio) {
    const bool large = devicePixelRatio > 1;
    // Stored uncompressed, so the bytes are read in place.
    const QResource resource(QStringLiteral(":/pictures/%1%2.jpg").arg(name, large ? "@2x" : ""));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw EMissingPicture("picture \"" + name.toStdString() + "\" is not embedded");
    QImage image =
        ToImage(talvane::DecodeJpeg({resource.data(), static_cast<std::size_t>(resource.size())}));
    image.setDevicePixelRatio(large ? 2 : 1);
    return image;
}

QIcon ProgramIcon(qreal devicePixelRatio) {
    // Each size given is decoded and handed to the window system: only what the ratio needs.
    QIcon icon(QStringLiteral(":/icons/talvane-72.png"));
    if (devicePixelRatio > 1) icon.addFile(QStringLiteral(":/icons/talvane-144.png"));
    return icon;
}
