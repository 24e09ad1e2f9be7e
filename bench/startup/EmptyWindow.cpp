// The baseline of the start-up benchmark: an empty white window of
// Talvane's size, the least a Qt Widgets program must do to show one.
#include "form/Components.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(talvane::kForm.ClientWidth, talvane::kForm.ClientHeight);
    window.show();
    return application.exec();
}
