// The services the window asks of the desktop, each behind a small interface
// so that tests can put a recording fake in its place. QtPlatform.h holds
// the real ones.
#pragma once

#include "engine/DateValue.h"

#include <QString>
#include <QUrl>

class QWidget;

// A modal warning box titled "Talvane" with one OK button, owned by owner.
class TWarningBox {
public:
    virtual ~TWarningBox() = default;
    virtual void Show(QWidget* owner, const QString& text) = 0;
};

// The application's error box: the text of an error that ended a handler,
// shown with the application title and the error icon; the program then goes on.
class TErrorBox {
public:
    virtual ~TErrorBox() = default;
    virtual void Show(const QString& text) = 0;
};

// Opens a web address in the desktop's browser; a failure stays silent.
class TBrowser {
public:
    virtual ~TBrowser() = default;
    virtual void Open(const QUrl& address) = 0;
};

// The local date and time, read once per use.
class TClock {
public:
    virtual ~TClock() = default;
    virtual talvane::TLocalTime Now() const = 0;
};

// The user's locale, as far as the window needs it.
class TUserLocale {
public:
    virtual ~TUserLocale() = default;
    // One character; "." where the locale has none.
    virtual QString DecimalSeparator() const = 0;
};

struct TPlatform {
    TWarningBox& Warnings;
    TErrorBox& Errors;
    TBrowser& Browser;
    const TClock& Clock;
    const TUserLocale& Locale;
};
