// The card window, "查看我的一生", on Qt: a second window owned by the main
// one, built from the card window's table (form/CardWindow.h) and fitted
// to the screen it opens on. It shows the card it is given, sends its
// buttons' commands and its keys to the form, and decides nothing.
#pragma once

#include "form/CardWindow.h"
#include "form/UFrmMain.h"

#include <QImage>
#include <QWidget>
#include <array>

// The card, painted to the widget's size at the screen's pixel ratio: a
// graphic named by the card's text alternative, a tab stop with the dotted
// focus rectangle.
class TCardPicture final : public QWidget {
    Q_OBJECT

public:
    explicit TCardPicture(QWidget* parent);

    // The card must live until the next call: the form's does.
    void ShowCard(const talvane::TCard& card);
    // The card as painted, at the widget's size in device pixels.
    const QImage& Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const talvane::TCard* card_ = nullptr;
    QImage picture_; // painted on demand
};

class TCardWindow final : public QWidget {
    Q_OBJECT

public:
    // The form must outlive the window.
    TCardWindow(talvane::TForm1& form, QWidget* owner);

    void ShowCard(const talvane::TCard& card);

    QWidget* Control(talvane::TCardComponentId id) const {
        return controls_[static_cast<std::size_t>(id)];
    }
    TCardPicture* Picture() const {
        return static_cast<TCardPicture*>(Control(talvane::TCardComponentId::imgCard));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    talvane::TForm1& form_;
    std::array<QWidget*, talvane::kCardComponentCount> controls_{};
};
