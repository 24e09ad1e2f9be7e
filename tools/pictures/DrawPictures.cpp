// draw_pictures DIR: draws the window's pictures and the icon into DIR.
// The results are committed under assets/, so the program builds without
// these fonts; run `./dev pictures` after changing a drawing.
#include "Drawing.h"
#include "IcoWriter.h"
#include "JpegWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <functional>

namespace {

constexpr int kJpegQuality = 95;

bool SaveJpeg(const QDir& dir, const QString& name, const QImage& image) {
    const bool ok = WriteBaselineJpeg(image, dir.filePath(name), kJpegQuality);
    if (!ok)
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(dir.filePath(name)));
    return ok;
}

bool SavePicture(const QDir& dir, const QString& name, const std::function<QImage(int)>& draw) {
    return SaveJpeg(dir, name + ".jpg", draw(1)) && SaveJpeg(dir, name + "@2x.jpg", draw(2));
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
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
