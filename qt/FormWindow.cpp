#include "qt/FormWindow.h"

#include "qt/Accessibility.h"
#include "qt/Announcer.h"
#include "qt/CardWindow.h"
#include "qt/ContextMenus.h"
#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/HintPopup.h"
#include "qt/KeyForwarder.h"
#include "qt/MouseForwarder.h"
#include "qt/Pictures.h"
#include "qt/TComboBox.h"
#include "qt/TEdit.h"

#include <QAccessible>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <limits>

namespace {

using talvane::TComponent;
using talvane::TComponentId;

void SetTextColor(QWidget* widget, const talvane::TColor& color) {
    if (color.System) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ColorOf(color));
    widget->setPalette(palette);
}

} // namespace

TFormWindow::TFormWindow(talvane::TDesktop& desktop, QWidget* parent)
    : QWidget(parent, FrameFlags(talvane::kForm)), form_(*this, desktop) {
    // Made here, not above: a child's arrival is an event, which reads the members.
    mouse_ = new TMouseForwarder(
        {[this](TComponentId id, talvane::TMouseButton b) { form_.MouseDown(id, b); },
         [this](TComponentId id, talvane::TMouseButton b) { form_.MouseDoubleClick(id, b); },
         [this](TComponentId id, talvane::TMouseButton b, bool inside) {
             form_.MouseUp(id, b, inside);
         }},
        this);
    keys_ = new TKeyForwarder(form_, this);
    menus_ = new TContextMenus(form_, this);
    setWindowTitle(FromUtf8(talvane::kForm.Caption));
    setWindowIcon(ProgramIcon(devicePixelRatioF()));
    setFixedSize(talvane::kForm.ClientWidth, talvane::kForm.ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorOf(talvane::kForm.Color));
    setPalette(palette);
    setAutoFillBackground(true);

    InstallAccessibility();
    // Pictures and labels in their paint order, each later one over the
    // earlier; then the lists and entries, above every picture and label.
    for (const TComponentId id : talvane::kPaintOrder)
        CreateComponent(talvane::Component(id));
    for (const TComponentId id : talvane::kControlOrder)
        CreateComponent(talvane::Component(id));
    // Tab is the form's to move; the toolkit's own chain follows it all the same.
    const auto tabOrder = talvane::TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(Control(tabOrder[i - 1]), Control(tabOrder[i]));
    for (const TComponentId id : tabOrder)
        keys_->Watch(Control(id), id);
    form_.Created();
}

const QImage& TFormWindow::Picture(talvane::TPicture picture) {
    QImage& image = pictures_[static_cast<std::size_t>(picture)];
    if (image.isNull() && picture != talvane::TPicture::None)
        image = LoadPicture(picture, devicePixelRatioF());
    return image;
}

void TFormWindow::CreateComponent(const TComponent& component) {
    const TComponentId id = component.Id;
    QWidget* widget = nullptr;
    switch (component.Kind) {
    case talvane::TKind::Image: {
        auto* image = new TImage(this);
        image->setGeometry(RectOf(component.Bounds));
        // A hidden picture is never painted: the form copies its picture by name.
        if (component.Visible) image->SetPicture(Picture(component.Picture));
        mouse_->Watch(image, id);
        connect(image, &TImage::Pressed, this, [this, id] { form_.Press(id); });
        // The keyboard reaches it; a click does not move the focus.
        if (component.TabOrder >= 0) image->setFocusPolicy(Qt::TabFocus);
        widget = image;
        break;
    }
    case talvane::TKind::Label: {
        const bool fixed = component.Sizing == talvane::TSizing::FixedCentred;
        auto* label = new TLabel(this, fixed ? TLabel::TSizing::Fixed : TLabel::TSizing::Auto);
        label->setFont(ProgramFont(component.Font));
        label->SetEmboldened(Emboldened(component.Font));
        label->move(component.Bounds.Left, component.Bounds.Top);
        label->SetCaption(FromUtf8(component.Caption));
        if (fixed) label->resize(component.Bounds.Width, component.Bounds.Height);
        SetTextColor(label, component.Font.Color);
        if (component.Cursor == talvane::TCursor::HandPoint)
            label->setCursor(Qt::PointingHandCursor);
        if (component.TabOrder >= 0) label->setFocusPolicy(Qt::TabFocus);
        mouse_->Watch(label, id);
        connect(label, &TLabel::Pressed, this, [this, id] { form_.Press(id); });
        widget = label;
        break;
    }
    case talvane::TKind::ComboBox: {
        auto* list = new TComboBox(this, component.ItemHeight);
        list->setGeometry(RectOf(component.Bounds));
        list->setFont(ProgramFont(component.Font));
        list->setMaxVisibleItems(component.DropDownCount);
        // activated: only a pick by the user, never a selection made by the form.
        connect(list, &QComboBox::activated, this,
                [this, id](int index) { form_.Picked(id, index); });
        widget = list;
        break;
    }
    case talvane::TKind::Edit: {
        auto* entry = new TEdit(this);
        entry->setGeometry(RectOf(component.Bounds));
        entry->setFont(EntryFont(component.Font));
        entry->setMaxLength(std::numeric_limits<int>::max());
        widget = entry;
        break;
    }
    }
    widget->setObjectName(FromUtf8(component.Name));
    if (!component.Visible) widget->hide();
    menus_->Watch(widget, id);
    controls_[static_cast<std::size_t>(id)] = widget;
}

std::optional<TComponentId> TFormWindow::ComponentOf(const QWidget* widget) const {
    const auto found = std::find(controls_.begin(), controls_.end(), widget);
    if (!widget || found == controls_.end()) return std::nullopt;
    return static_cast<TComponentId>(found - controls_.begin());
}

void TFormWindow::SetCaption(TComponentId label, const std::string& caption) {
    Label(label)->SetCaption(QString::fromStdString(caption));
}

void TFormWindow::SetHint(TComponentId label, const std::string& hint) {
    Label(label)->setToolTip(QString::fromStdString(hint));
    // The hint is part of what a reader hears: a plain label's name, another's description.
    if (QAccessible::isActive()) {
        for (const auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent changed(Label(label), change);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void TFormWindow::SetOffered(TComponentId label, bool offered) {
    TLabel* widget = Label(label);
    widget->SetOffered(offered);
    widget->setFocusPolicy(offered ? Qt::TabFocus : Qt::NoFocus);
}

const QLabel* TFormWindow::HintShown() const {
    return hint_ && hint_->isVisible() ? hint_ : nullptr;
}

// Made with the first hint shown this way.
void TFormWindow::ShowHint(TComponentId label, bool shown) {
    if (!shown) {
        if (hint_) hint_->hide();
        return;
    }
    if (!hint_) hint_ = new THintPopup(this);
    hint_->ShowBelow(Label(label), Label(label)->toolTip());
}

void TFormWindow::SetItems(TComponentId id, const std::vector<std::string>& items, int selected) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(QString::fromStdString(item));
    QComboBox* list = List(id);
    list->clear();
    list->addItems(texts);
    list->setCurrentIndex(selected);
}

std::string TFormWindow::EntryText(TComponentId entry) const {
    return Entry(entry)->WholeText().toStdString();
}

// Set, not clear(): it drops the text at once, not character by character.
void TFormWindow::ClearEntry(TComponentId entry) {
    Entry(entry)->SetWholeText(QString());
}

void TFormWindow::SelectAll(TComponentId entry) {
    Entry(entry)->SelectWholeText();
}

void TFormWindow::Focus(TComponentId component) {
    Control(component)->setFocus(Qt::TabFocusReason);
}

void TFormWindow::ShowPicture(TComponentId button, talvane::TPicture picture) {
    Image(button)->SetPicture(Picture(picture));
}

// Made with the first announcement a reader is there to hear.
void TFormWindow::Announce(const std::string& text) {
    if (!QAccessible::isActive()) return;
    if (!announcer_) announcer_ = new TAnnouncer(this);
    announcer_->Announce(QString::fromStdString(text));
}

void TFormWindow::WithdrawAnnouncement() {
    if (announcer_) announcer_->Withdraw();
}

void TFormWindow::ShowCard(const talvane::TCard* card) {
    if (!cardWindow_) return;
    if (card)
        cardWindow_->ShowCard(*card);
    else
        CloseCardWindow();
}

TCardWindow* TFormWindow::CardWindow() const {
    return cardWindow_;
}

// A new one takes the focus on its first stop; an open one keeps its own.
void TFormWindow::OpenCardWindow(const talvane::TCard& card) {
    const bool opening = !cardWindow_;
    if (opening) {
        cardWindow_ = new TCardWindow(form_, this);
        cardWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    cardWindow_->ShowCard(card);
    cardWindow_->show();
    cardWindow_->raise();
    cardWindow_->activateWindow();
    if (opening) cardWindow_->Picture()->setFocus(Qt::TabFocusReason);
}

void TFormWindow::CloseCardWindow() {
    if (cardWindow_) cardWindow_->close();
}

void TFormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    form_.Showing();
    CenterOnScreen();
    WatchPlacement(40);
}

// The frame's size is known only once the window manager has framed the
// window; it may grow in steps while the frame is made, the manager may
// still apply its own first placement after ours, and a frame that changes
// alone sends the window no event. So for two seconds after the first
// showing, and at each event, a window that is not centred, frame and all,
// yet stands where it was put is centred again. Once the user has moved it
// elsewhere, it stays.
bool TFormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    KeepCentred();
    return handled;
}

void TFormWindow::KeepCentred() {
    if (!shown_ || userPlaced_) return;
    const QRect frame = FrameGeometry();
    const QRect client = geometry();
    if (!frame.contains(client) || frame.topLeft() == CentredFor(frame.size())) return;
    // Depending on the window manager the frame or the client keeps the place asked for.
    const auto ours = [this](QPoint at) { return placements_.contains(at); };
    if ((ours(frame.topLeft()) || ours(client.topLeft())) && placements_.size() < 16)
        CenterOnScreen();
    else
        userPlaced_ = true;
}

void TFormWindow::WatchPlacement(int checksLeft) {
    KeepCentred();
    if (checksLeft > 0 && !userPlaced_)
        QTimer::singleShot(50, this, [this, checksLeft] { WatchPlacement(checksLeft - 1); });
}

// The platform window's own frame: QWidget::frameGeometry() keeps the margins
// it first read, before the window manager had framed the window.
QRect TFormWindow::FrameGeometry() const {
    return windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
}

QPoint TFormWindow::CentredFor(QSize frame) const {
    const QRect area = screen()->geometry();
    const talvane::TPoint at = talvane::CentredIn({area.x(), area.y(), area.width(), area.height()},
                                                  frame.width(), frame.height());
    return {at.X, at.Y};
}

void TFormWindow::CenterOnScreen() {
    const QPoint at = CentredFor(FrameGeometry().size());
    placements_.append(at);
    move(at);
}
