#include "qt/Announcer.h"

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TAnnouncer::Announce(const QString& text) {
    text_ = text;
    show();
    hide();
}
