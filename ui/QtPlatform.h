// The desktop services of Platform.h done with Qt, and the two text rules
// of the application's error display.
#pragma once

#include "ui/Platform.h"

class TQtWarningBox final : public TWarningBox {
public:
    void Show(QWidget* owner, const QString& text) override;
};

class TQtErrorBox final : public TErrorBox {
public:
    explicit TQtErrorBox(QString title) : title_(std::move(title)) {}
    void Show(const QString& message) override;

private:
    QString title_;
};

class TQtBrowser final : public TBrowser {
public:
    void Open(const QUrl& address) override;
};

class TQtLocale final : public TUserLocale {
public:
    QString DecimalSeparator() const override;
};

// The error box's text: the message, and a "." after a last character that
// sorts after "." (letters, digits, Chinese, "/", ":", "?" …), but not after
// ".", a blank, "!", a quote, ")", "," or "-".
QString ErrorBoxText(const QString& message);

// The executable's file name without its folder, cut before its first "."
// and lower case after the first character: TALVANE.EXE gives "Talvane".
QString ApplicationTitle(const QString& executablePath);
