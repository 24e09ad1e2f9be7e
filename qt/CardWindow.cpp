#include "qt/CardWindow.h"

#include "qt/CardPainter.h"
#include "qt/Convert.h"
#include "qt/FocusFrame.h"
#include "qt/Fonts.h"
#include "qt/KeyForwarder.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

using talvane::TCardComponent;
using talvane::TCardKind;

} // namespace

TCardPicture::TCardPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void TCardPicture::ShowCard(const talvane::TCard& card) {
    card_ = &card;
    picture_ = {};
    setAccessibleName(FromUtf8(card.TextAlternative));
    update();
}

const QImage& TCardPicture::Picture() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    if (card_ && (picture_.size() != size || picture_.devicePixelRatio() != ratio)) {
        picture_ = QImage(size, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        painter.scale(static_cast<qreal>(width()) / talvane::kCardSize.Width,
                      static_cast<qreal>(height()) / talvane::kCardSize.Height);
        PaintCard(painter, *card_);
    }
    return picture_;
}

void TCardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Picture());
    if (hasFocus()) DrawFocusFrame(painter, rect());
}

TCardWindow::TCardWindow(talvane::TForm1& form, QWidget* owner)
    : QWidget(owner, FrameFlags(talvane::kCardWindow)), form_(form) {
    setObjectName(FromUtf8(talvane::kCardWindow.Name));
    setWindowTitle(FromUtf8(talvane::kCardWindow.Caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorOf(talvane::kCardWindow.Color));
    setPalette(palette);
    setAutoFillBackground(true);

    std::array<QWidget*, talvane::kCardComponentCount> byTab{};
    for (const TCardComponent& c : talvane::kCardComponents) {
        QWidget* widget = nullptr;
        if (c.Kind == TCardKind::Picture) {
            widget = new TCardPicture(this);
        } else {
            auto* button = new QPushButton(FromUtf8(talvane::CaptionOf(c)), this);
            button->setAccessibleName(FromUtf8(talvane::AccessibleNameOf(c)));
            button->setFont(ProgramFont(c.Font));
            // Enter presses the focused button, as in a dialog, once however long held.
            button->setAutoDefault(true);
            button->installEventFilter(this);
            const talvane::TCommand command = *c.Command;
            connect(button, &QPushButton::clicked, this,
                    [this, command] { form_.Command(command); });
            widget = button;
        }
        widget->setObjectName(FromUtf8(c.Name));
        controls_[static_cast<std::size_t>(c.Id)] = widget;
        byTab[static_cast<std::size_t>(c.TabOrder)] = widget;
    }
    for (std::size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(byTab[i - 1], byTab[i]);
    Fit();
}

// The table's size where the screen leaves room for it; otherwise smaller,
// as the form fits it, the frame being the owner's.
void TCardWindow::Fit() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : this->screen();
    const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize();
    const QSize room = screen->availableGeometry().size() - frame;
    const talvane::TCardWindowLayout layout = talvane::FitCardWindow({room.width(), room.height()});
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    for (const TCardComponent& c : talvane::kCardComponents)
        Control(c.Id)->setGeometry(RectOf(layout.Bounds[static_cast<std::size_t>(c.Id)]));
}

void TCardWindow::ShowCard(const talvane::TCard& card) {
    Picture()->ShowCard(card);
}

// The keyboard goes back to the owner, as from a dialog, window manager or not.
void TCardWindow::closeEvent(QCloseEvent* event) {
    if (isActiveWindow() && parentWidget()) parentWidget()->activateWindow();
    QWidget::closeEvent(event);
}

bool TCardWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    return press->isAutoRepeat() && KeyOf(*press) == talvane::TKey::Enter;
}

// What the buttons leave (Tab, Space and Enter are theirs) comes here.
void TCardWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = KeyOf(*event);
    const auto repeat = event->isAutoRepeat() ? talvane::TRepeat::Yes : talvane::TRepeat::No;
    if (key && form_.CardKeyDown(*key, repeat)) return;
    QWidget::keyPressEvent(event);
}
