// Where the window's announcements reach a screen reader: a notification
// that never paints and takes no input. Orca 43 speaks a notification when
// it comes to show, with its name (it takes no Qt 6.4 announcement event
// and ignores a label's changes away from the focus), so each announcement
// names it and shows it, and hides it again at once: a reader reviewing the
// window meets the results themselves, not a copy of them.
#pragma once

#include <QWidget>

class TAnnouncer final : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    const QString& Text() const { return text_; }
    void Announce(const QString& text);
    // Named by nothing: the results it told of are gone.
    void Withdraw() { text_.clear(); }

private:
    QString text_;
};
