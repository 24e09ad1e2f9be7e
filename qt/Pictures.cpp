#include "qt/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QResource>

QImage ToImage(const talvane::TBitmap24& bitmap) {
    // A view of the bitmap's rows, converted in one pass (vectorised by Qt).
    const QImage view(bitmap.Rgb.data(), bitmap.Width, bitmap.Height, bitmap.Width * 3,
                      QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
}

QImage LoadPicture(talvane::TPicture picture, qreal devicePixelRatio) {
    const bool large = devicePixelRatio > 1;
    const std::string file = talvane::PictureFile(picture, large ? 2 : 1);
    // Stored uncompressed, so the bytes are read in place.
    const QResource resource(QStringLiteral(":/pictures/") + QString::fromStdString(file));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw EMissingPicture("picture \"" + file + "\" is not embedded");
    // Straight into the 32-bit image that paints fastest: no 24-bit copy, no conversion pass.
    QImage image;
    talvane::DecodeJpegInto(
        {resource.data(), static_cast<std::size_t>(resource.size())}, talvane::TPixelFormat::Bgrx32,
        [&image](int width, int height) {
            image = QImage(width, height, QImage::Format_RGB32);
            return std::pair{image.bits(), static_cast<std::size_t>(image.bytesPerLine())};
        });
    image.setDevicePixelRatio(large ? 2 : 1);
    return image;
}

namespace {

// Read as PNG, the format it is stored in: guessing the format would load
// every image plugin to ask it.
QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon ProgramIcon(qreal devicePixelRatio) {
    // Each size given is decoded and handed to the window system: only what the ratio needs.
    const auto resource = [](int size) {
        return QStringLiteral(":/icons/") + QString::fromStdString(talvane::IconFile(size));
    };
    QIcon icon(ReadPng(resource(talvane::kIconSize)));
    if (devicePixelRatio > 1) icon.addPixmap(ReadPng(resource(2 * talvane::kIconSize)));
    return icon;
}
