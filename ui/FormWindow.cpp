#include "ui/FormWindow.h"

#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"

#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {

using talvane::TComponent;
using talvane::TComponentId;
using enum talvane::TComponentId;

// Drop-down items of a fixed height in pixels.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect RectOf(const TComponent& component) {
    const talvane::TRect& r = component.Bounds;
    return {r.Left, r.Top, r.Width, r.Height};
}

void SetTextColor(QWidget* widget, const talvane::TColor& color) {
    if (color.System) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color.Rgb));
    widget->setPalette(palette);
}

talvane::TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return talvane::TMouseButton::Left;
    case Qt::RightButton: return talvane::TMouseButton::Right;
    case Qt::MiddleButton: return talvane::TMouseButton::Middle;
    default: return talvane::TMouseButton::Other;
    }
}

// The resource name of each picture, in TPicture order.
constexpr const char* kPictureNames[] = {nullptr,    "background", "calc-gold",
                                         "calc-red", "reset-red",  "reset-gold"};

} // namespace

TFormWindow::TFormWindow(const TPlatform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform), form_(*this) {
    setWindowTitle(FromUtf8(talvane::kForm.Caption));
    setWindowIcon(ProgramIcon(devicePixelRatioF()));
    setFixedSize(talvane::kForm.ClientWidth, talvane::kForm.ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(talvane::kForm.Color.Rgb));
    setPalette(palette);
    setAutoFillBackground(true);

    InstallAccessibility();
    LoadPictures();
    // Pictures and labels in their paint order, each later one over the
    // earlier; then the lists and entries, above every picture and label.
    for (const TComponentId id : talvane::kPaintOrder)
        CreateComponent(talvane::Component(id));
    for (const TComponentId id : talvane::kControlOrder)
        CreateComponent(talvane::Component(id));
    const auto tabOrder = talvane::TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(Control(tabOrder[i - 1]), Control(tabOrder[i]));
    DescribeForAssistiveTechnology();
    form_.Created();
}

void TFormWindow::LoadPictures() {
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 1; i < pictures_.size(); ++i)
        pictures_[i] = LoadPicture(QLatin1String(kPictureNames[i]), ratio);
}

// What the mouse does over a picture or a label goes to the form as it comes.
template <class TWidget> void TFormWindow::ForwardMouse(TWidget* control, TComponentId id) {
    connect(control, &TWidget::MouseDown, this,
            [this, id](Qt::MouseButton b) { form_.MouseDown(id, ButtonOf(b)); });
    connect(control, &TWidget::MouseDoubleClick, this,
            [this, id](Qt::MouseButton b) { form_.MouseDoubleClick(id, ButtonOf(b)); });
    connect(control, &TWidget::MouseUp, this,
            [this, id](Qt::MouseButton b, bool inside) { form_.MouseUp(id, ButtonOf(b), inside); });
}

void TFormWindow::CreateComponent(const TComponent& component) {
    const TComponentId id = component.Id;
    QWidget* widget = nullptr;
    switch (component.Kind) {
    case talvane::TKind::Image: {
        auto* image = new TImage(this);
        image->setGeometry(RectOf(component));
        image->SetPicture(pictures_[static_cast<std::size_t>(component.Picture)]);
        ForwardMouse(image, id);
        connect(image, &TImage::Pressed, this, [this, id] { form_.Press(id); });
        widget = image;
        break;
    }
    case talvane::TKind::Label: {
        const bool fixed = component.Sizing == talvane::TSizing::FixedCentred;
        auto* label = new TLabel(this, fixed ? TLabel::TSizing::Fixed : TLabel::TSizing::Auto);
        label->setFont(ProgramFont(component.Font));
        label->move(component.Bounds.Left, component.Bounds.Top);
        label->SetCaption(FromUtf8(component.Caption));
        if (fixed) label->resize(component.Bounds.Width, component.Bounds.Height);
        SetTextColor(label, component.Font.Color);
        if (component.Cursor == talvane::TCursor::HandPoint)
            label->setCursor(Qt::PointingHandCursor);
        ForwardMouse(label, id);
        widget = label;
        break;
    }
    case talvane::TKind::ComboBox: {
        auto* list = new TComboBox(this);
        list->setGeometry(RectOf(component));
        list->setFont(ProgramFont(component.Font));
        list->setMaxVisibleItems(component.DropDownCount);
        list->setItemDelegate(new TItemHeightDelegate(component.ItemHeight, list));
        // activated: only a pick by the user, never a selection made by the form.
        connect(list, &QComboBox::activated, this,
                [this, id](int index) { form_.Picked(id, index); });
        widget = list;
        break;
    }
    case talvane::TKind::Edit: {
        auto* entry = new TEdit(this);
        entry->setGeometry(RectOf(component));
        entry->setFont(EntryFont(component.Font));
        entry->setMaxLength(std::numeric_limits<int>::max());
        widget = entry;
        break;
    }
    }
    widget->setObjectName(FromUtf8(component.Name));
    if (!component.Visible) widget->hide();
    controls_[static_cast<std::size_t>(id)] = widget;
}

// Names for what the eye reads from the captions, the pictures and the
// headings drawn in the background.
void TFormWindow::DescribeForAssistiveTechnology() {
    const std::pair<TComponentId, const char*> names[] = {
        {cmbYear, "生日 年"}, {cmbMonth, "生日 月"}, {cmbDay, "生日 日"}, {txtHeight, "身高"},
        {txtWeight, "体重"},  {cmbSex, "性别"},      {cmbMind, "心态"},   {cmbSmoke, "抽烟"},
        {imgBtnCalc, "计算"}, {imgBtnReset, "重置"},
    };
    for (const auto& [id, name] : names)
        Control(id)->setAccessibleName(QString::fromUtf8(name));
    Entry(txtHeight)->setAccessibleDescription(QStringLiteral("厘米"));
    Entry(txtWeight)->setAccessibleDescription(QStringLiteral("公斤"));
    Label(lblDieDate)->setAccessibleDescription(QStringLiteral("您的死亡时间是"));
    Label(lblTimeLeft)->setAccessibleDescription(QStringLiteral("您的生命仅剩"));
    Label(lblBmiMsg)->setAccessibleDescription(QStringLiteral("BMI"));
}

void TFormWindow::SetCaption(TComponentId label, const std::string& caption) {
    Label(label)->SetCaption(QString::fromStdString(caption));
}

void TFormWindow::SetHint(TComponentId label, const std::string& hint) {
    Label(label)->setToolTip(QString::fromStdString(hint));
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
    return Entry(entry)->text().toStdString();
}

// setText, not clear(): it drops the text at once, not character by character.
void TFormWindow::ClearEntry(TComponentId entry) {
    Entry(entry)->setText(QString());
}

void TFormWindow::SelectAll(TComponentId entry) {
    Entry(entry)->selectAll();
}

void TFormWindow::Focus(TComponentId control) {
    Control(control)->setFocus();
}

void TFormWindow::ShowPicture(TComponentId button, talvane::TPicture picture) {
    Image(button)->SetPicture(pictures_[static_cast<std::size_t>(picture)]);
}

void TFormWindow::ShowWarning(const std::string& text) {
    platform_.Warnings.Show(this, QString::fromStdString(text));
}

void TFormWindow::ShowError(const std::string& text) {
    platform_.Errors.Show(QString::fromStdString(text));
}

void TFormWindow::OpenAddress(const std::string& address) {
    platform_.Browser.Open(QUrl(QString::fromStdString(address)));
}

talvane::TLocalTime TFormWindow::Now() const {
    return platform_.Clock.Now();
}

std::string TFormWindow::DecimalSeparator() const {
    return platform_.Locale.DecimalSeparator().toStdString();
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
    return {area.x() + std::max(0, (area.width() - frame.width()) / 2),
            area.y() + std::max(0, (area.height() - frame.height()) / 2)};
}

void TFormWindow::CenterOnScreen() {
    const QPoint at = CentredFor(FrameGeometry().size());
    placements_.append(at);
    move(at);
}
