// draw_pictures DIR [MASTERS]: draws the window's pictures, the icon and the
// installer's picture into DIR, and, where MASTERS is given, each window
// picture without loss into it as PNG, for encoders of other formats (./dev pictures makes the AVIF
// copies from them). The results are committed under assets/, so the program builds without these
// fonts; run `./dev pictures` after changing a drawing. draw_pictures --fixtures DIR: the decoder's
// test pictures, made from the red 计算: at 4:2:0; with stray bytes before its end (a warning,
// which must not end the decoding); with a second start of image after its scan.
#include "Drawing.h"
#include "IcoWriter.h"
#include "JpegWriter.h"
#include "form/Components.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <optional>

namespace {

constexpr int kJpegQuality = 95;

bool SaveJpeg(const QDir& dir, const QString& name, const QImage& image) {
    const bool ok = WriteBaselineJpeg(image, dir.filePath(name), kJpegQuality);
    if (!ok)
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(dir.filePath(name)));
    return ok;
}

// The masters' folder, where one was asked for.
std::optional<QDir> masters;

// At 1× and 2×, each under its file's name in the table.
bool SavePicture(const QDir& dir, talvane::TPicture picture) {
    for (const int scale : {1, 2}) {
        const QImage image = DrawPicture(picture, scale);
        const QString file = QString::fromStdString(talvane::PictureFile(picture, scale));
        if (!SaveJpeg(dir, file, image)) return false;
        const QString master = QFileInfo(file).completeBaseName() + ".png";
        if (masters && !image.save(masters->filePath(master), "png")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(master));
            return false;
        }
    }
    return true;
}

bool SaveIcon(const QDir& dir, int size, const char* format, const QString& name) {
    QImageWriter writer(dir.filePath(name), format);
    const bool ok = writer.write(DrawIcon(size));
    if (!ok)
        std::fprintf(stderr, "draw_pictures: %s: %s\n", qPrintable(name),
                     qPrintable(writer.errorString()));
    return ok;
}

// The Windows icon at the table's sizes.
bool SaveWindowsIcon(const QDir& dir, const QString& name) {
    QList<QImage> images;
    for (const int size : talvane::kWindowsIconSizes)
        images.append(DrawIcon(size));
    const bool ok = WriteIcon(images, dir.filePath(name));
    if (!ok)
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(dir.filePath(name)));
    return ok;
}

// A 24-bit bitmap, as the installer takes its pictures.
bool SaveBmp(const QDir& dir, const QString& name, const QImage& image) {
    const bool ok = image.convertToFormat(QImage::Format_RGB888).save(dir.filePath(name), "bmp");
    if (!ok) std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(name));
    return ok;
}

// Each of the table's pictures.
bool SavePictures(const QDir& dir) {
    for (std::size_t i = 1; i <= talvane::kPictureCount; ++i)
        if (!SavePicture(dir, static_cast<talvane::TPicture>(i))) return false;
    return true;
}

bool SaveBytes(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!ok) std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file.fileName()));
    return ok;
}

// Bytes put in just before the end-of-image marker, which ends every JPEG.
QByteArray BeforeTheEnd(QByteArray jpeg, const QByteArray& inserted) {
    return jpeg.insert(jpeg.size() - 2, inserted);
}

bool SaveFixtures(const QDir& dir) {
    const QImage calc = DrawPicture(talvane::TPicture::CalcRed, 1);
    const QByteArray full = EncodeBaselineJpeg(calc, kJpegQuality);
    return SaveBytes(dir, "calc-red-420.jpg",
                     EncodeBaselineJpeg(calc, kJpegQuality, TChroma::Half)) &&
           SaveBytes(dir, "calc-red-stray-bytes.jpg", BeforeTheEnd(full, QByteArray(16, '\x5a'))) &&
           SaveBytes(dir, "calc-red-second-soi.jpg", BeforeTheEnd(full, QByteArray("\xff\xd8", 2)));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--fixtures")
        return SaveFixtures(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures DIR [MASTERS] | draw_pictures --fixtures DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (argc == 3) masters = QDir(QString::fromLocal8Bit(argv[2]));
    bool ok = SavePictures(dir);
    for (const int size : talvane::kIconSizes)
        ok = ok && SaveIcon(dir, size, "png", QString::fromStdString(talvane::IconFile(size)));
    ok = ok && SaveWindowsIcon(dir, "talvane.ico");
    ok = ok && SaveBmp(dir,
                       QString::fromUtf8(talvane::kInstallerPictureFile.data(),
                                         std::ssize(talvane::kInstallerPictureFile)),
                       DrawInstallerPicture());
    return ok ? 0 : 1;
}
