// Recording stand-ins for the desktop services, a window built on them, and
// the user's simplest actions, for the tests of the Qt window.
#pragma once

#include "engine/DateValue.h"
#include "ui/FormWindow.h"
#include "ui/Platform.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

class TRecordingWarningBox final : public TWarningBox {
public:
    void Show(QWidget* owner, const QString& text) override {
        Owners.append(owner);
        Texts.append(text);
        if (WhileOpen) WhileOpen();
    }
    QList<QWidget*> Owners;
    QStringList Texts;
    std::function<void()> WhileOpen; // runs as if the modal box were open
};

class TRecordingErrorBox final : public TErrorBox {
public:
    void Show(const QString& message) override {
        Messages.append(message);
        if (WhileOpen) WhileOpen();
    }
    QStringList Messages;
    std::function<void()> WhileOpen;
};

class TRecordingBrowser final : public TBrowser {
public:
    void Open(const QUrl& address) override { Opened.append(address.toString()); }
    QStringList Opened;
};

class TFixedClock final : public TClock {
public:
    talvane::TLocalTime Now() const override { return Moment; }
    talvane::TLocalTime Moment;
};

class TFixedLocale final : public TUserLocale {
public:
    QString DecimalSeparator() const override { return Separator; }
    QString Separator = QStringLiteral(".");
};

// A click with the given button inside a control.
inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, {}, QPoint(10, 10));
}

// A pick by the user: the list shows the item and reports the pick.
inline void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A window on recording services; the clock reads 2025-01-01 12:00:00.000
// unless a test sets it before Create().
struct TFormFixture {
    TRecordingWarningBox Warnings;
    TRecordingErrorBox Errors;
    TRecordingBrowser Browser;
    TFixedClock Clock;
    TFixedLocale Locale;
    std::unique_ptr<TFormWindow> Form;

    TFormFixture() {
        using namespace std::chrono;
        Clock.Moment = {year{2025} / January / 1, hours{12}};
    }

    TFormWindow& Create() {
        Form = std::make_unique<TFormWindow>(TPlatform{Warnings, Errors, Browser, Clock, Locale});
        return *Form;
    }
};
