// A second baseline of the start-up benchmark: the empty window with one
// line of Chinese in the Ming face at 16 pixels, the least any window that
// shows Chinese text pays (the font database, the face, its glyphs).
#include "form/Components.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(talvane::kForm.ClientWidth, talvane::kForm.ClientHeight);
    QLabel label(QStringLiteral("生日："), &window);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(16);
    label.setFont(font);
    label.move(40, 100);
    window.show();
    return application.exec();
}
