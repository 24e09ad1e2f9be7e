// The worked example on the Qt window, for the card's tests: born
// 1990-05-20, 175 cm, 70 kg, and the lists' defaults (男, 乐观, 不吸烟),
// calculated at the tests' fixed now. And the Qt desktop on that clock.
#pragma once

#include "qt/QtDesktop.h"
#include "tests/support/QtWindowFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// The recording desktop's moment, 2025-01-01 12:00: the card is the same on every run.
inline const talvane::TLocalTime kFixedNow{std::chrono::year{2025} / std::chrono::January / 1,
                                           std::chrono::hours{12}};

// The desktop the program runs on, but for its clock.
class TQtDesktopAtFixedNow final : public TQtDesktop {
public:
    TQtDesktopAtFixedNow() : TQtDesktop(QStringLiteral("Talvane")) {}
    talvane::TLocalTime Now() const override { return kFixedNow; }
};

inline void PickText(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    Pick(list, index);
}

// Picks and types as the user does, then clicks 计算.
inline void CalculateTheExample(TFormWindow& form) {
    using enum talvane::TComponentId;
    PickText(form.List(cmbYear), QStringLiteral("1990"));
    PickText(form.List(cmbMonth), QStringLiteral("05"));
    PickText(form.List(cmbDay), QStringLiteral("20"));
    form.Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
    form.Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
    Click(form.Image(imgBtnCalc));
    QVERIFY(form.Form().Card());
}

// The results as the copied text gives them, a line each, the time left
// under the table's heading.
inline const QString kExampleResults = [] {
    const std::string_view heading =
        talvane::Component(talvane::TComponentId::lblTimeLeft).AccessibleDescription;
    return QStringLiteral("您的BMI值:22.86,体质:正常范围\n2088年04月25日 享年98岁\n") +
           QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size())) +
           QStringLiteral(" 759月,或者23124天");
}();

// Runs work once on the first widget of type T (a dialog, a box, a menu)
// that shows from now on, or, asked for WindowActivate, that becomes the
// active window: inside the loop that shows it, as soon as it is there.
template <class T> class TWhenShown final : public QObject {
public:
    explicit TWhenShown(std::function<void(T*)> work, QEvent::Type when = QEvent::Show)
        : work_(std::move(work)), when_(when) {
        qApp->installEventFilter(this);
    }
    bool Seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != when_) return false;
        if (auto* widget = qobject_cast<T*>(watched)) {
            seen_ = true;
            QTimer::singleShot(0, this, [this, shown = QPointer<T>(widget)] {
                if (shown) work_(shown);
            });
        }
        return false;
    }

private:
    std::function<void(T*)> work_;
    QEvent::Type when_;
    bool seen_ = false;
};
