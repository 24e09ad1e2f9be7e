// The desktop services of Platform.h done with Qt.
#pragma once

#include "ui/Platform.h"

// Each class here overrides one service interface; being final, none can be derived from further.
class TQtWarningBox final : public TWarningBox {
public:
    void Show(QWidget* owner, const QString& text) override;
};

class TQtErrorBox final : public TErrorBox {
public:
    // The title is taken by value and moved into the member, so one box keeps one title for every
    // Show.
    explicit TQtErrorBox(QString title) : title_(std::move(title)) {}
    void Show(const QString& text) override;

private:
    QString title_;
};

class TQtBrowser final : public TBrowser {
public:
    void Open(const QUrl& address) override;
};

class TQtClock final : public TClock {
public:
    talvane::TLocalTime Now() const override;
};

class TQtLocale final : public TUserLocale {
public:
    QString DecimalSeparator() const override;
};
