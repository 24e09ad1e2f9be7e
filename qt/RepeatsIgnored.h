// A held key is one press: the repeats of the key that opened a box or a
// dialog do not reach it (Enter held in a rejected entry would press the
// box's OK, Enter held on 保存图片… the dialog's Save). A box of one button
// ignores every repeat while it is open; a dialog with text to edit only
// those of the hold it opened in, until that key is let go or another one
// pressed.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

class TRepeatsIgnored final : public QObject {
public:
    enum class TUntil { Closed, Released };

    explicit TRepeatsIgnored(QWidget* dialog, TUntil until = TUntil::Closed)
        : dialog_(dialog), until_(until) {
        qApp->installEventFilter(this);
    }
    ~TRepeatsIgnored() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!held_ || !key || !Within(watched)) return false;
        const bool repeat = static_cast<QKeyEvent*>(event)->isAutoRepeat();
        if (!repeat && until_ == TUntil::Released) {
            held_ = false;
            return false;
        }
        return event->type() == QEvent::KeyPress && repeat;
    }

private:
    bool Within(QObject* watched) const {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && (widget == dialog_ || dialog_->isAncestorOf(widget));
    }

    QWidget* dialog_;
    TUntil until_;
    bool held_ = true;
};
