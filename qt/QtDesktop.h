// The desktop's services on Qt: the warning and error boxes as Qt's message
// boxes owned by the window, the browser through the desktop's URL handler,
// the clock and the C library's decimal separator; for the card, the
// clipboard, Qt's save and print dialogs (QtDesktopCard.cpp) and the card
// window, which the owning window holds.
#pragma once

#include "form/Desktop.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class TQtDesktop : public talvane::TDesktop {
public:
    // title: the application's, for the error box.
    explicit TQtDesktop(QString title) : title_(std::move(title)) {}

    // The window that owns the boxes; none before it exists.
    void SetOwner(QWidget* window) { owner_ = window; }

    void ShowWarning(const std::string& text, TClosed closed) override;
    void ShowError(const std::string& text, TClosed closed) override;
    void OpenAddress(const std::string& address) override;
    talvane::TLocalTime Now() const override;
    std::string DecimalSeparator() const override;

    void CopyCard(const std::string& text, const talvane::TCard& card, TEnded ended) override;
    void SaveCard(const talvane::TCard& card, const std::string& fileName, TEnded ended) override;
    void PrintCard(const talvane::TCard& card, TEnded ended) override;
    void OpenCardWindow(const talvane::TCard& card) override;
    void CloseCardWindow() override;

private:
    QString title_;
    QPointer<QWidget> owner_;
};
