// The application object: a QApplication whose event dispatch catches an
// error that escapes any handler and shows it in the application's error
// box, after which the program goes on.
#pragma once

#include "ui/Platform.h"

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    void SetErrorBox(TErrorBox& errors) { errors_ = &errors; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TErrorBox* errors_ = nullptr;
};
