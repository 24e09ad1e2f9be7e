// draw_pictures DIR [MASTERS]: draws the window's pictures and the icon into
// DIR, and, where MASTERS is given, each picture without loss into it as
// PNG, for encoders of other formats (./dev pictures makes the AVIF copies
// from them). The results are committed under assets/, so the program
// builds without these fonts; run `./dev pictures` after changing a drawing.
#include "Drawing.h"
#include "IcoWriter.h"
#include "JpegWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <functional>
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

bool SavePicture(const QDir& dir, const QString& name, const std::function<QImage(int)>& draw) {
    for (const int scale : {1, 2}) {
        const QImage image = draw(scale);
        const QString file = name + (scale > 1 ? QStringLiteral("@2x") : QString());
        if (!SaveJpeg(dir, file + ".jpg", image)) return false;
        if (masters && !image.save(masters->filePath(file + ".png"), "png")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s.png\n", qPrintable(file));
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

// The Windows icon: every size the title bar, the taskbar and the
// Explorer ask for at 100 to 200 %, and the design's own 72.
bool SaveWindowsIcon(const QDir& dir, const QString& name) {
    QList<QImage> images;
    for (const int size : {16, 24, 32, 48, 72, 256})
        images.append(DrawIcon(size));
    const bool ok = WriteIcon(images, dir.filePath(name));
    if (!ok)
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(dir.filePath(name)));
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures DIR [MASTERS]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (argc == 3) masters = QDir(QString::fromLocal8Bit(argv[2]));
    const bool ok =
        SavePicture(dir, "background", DrawBackground) &&
        SavePicture(dir, "calc-gold", [](int s) { return DrawButton(kGoldButton, "计算", s); }) &&
        SavePicture(dir, "calc-red", [](int s) { return DrawButton(kRedButton, "计算", s); }) &&
        SavePicture(dir, "reset-red", [](int s) { return DrawButton(kRedButton, "重置", s); }) &&
        SavePicture(dir, "reset-gold", [](int s) { return DrawButton(kGoldButton, "重置", s); }) &&
        SaveIcon(dir, 72, "png", "talvane-72.png") &&
        SaveIcon(dir, 144, "png", "talvane-144.png") &&
        SaveIcon(dir, 192, "png", "talvane-192.png") &&
        SaveIcon(dir, 256, "png", "talvane-256.png") &&
        SaveIcon(dir, 512, "png", "talvane-512.png") && SaveWindowsIcon(dir, "talvane.ico");
    return ok ? 0 : 1;
}
