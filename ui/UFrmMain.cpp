#include "ui/UFrmMain.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Talvane - 你恐惧你的“死期”吗？"));
    setFixedSize(721, 509);
}
