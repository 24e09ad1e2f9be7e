/*
 * Builds the main window in code and links its controls to the engine. The constructor creates the
 * widgets, binds their signals and then resets the form, in that order, since the later steps use
 * the widgets. Signals reach a handler through Run, which turns an exception into an error box.
 * The birthday lists mirror birthDate_: a pick of year or month is copied into it, and the day
 * list is refilled from it. A calculation hands the form itself to the engine, which can call back
 * for height and weight, and the outcome fills the result labels.
 */
#include "ui/UFrmMain.h"

#include "engine/Bmi.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Settings.h"

#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace {

// Keeps the order of the choices, so a row number in the list is also an index into the array; the
// calculation passes these row numbers on.
template <std::size_t N>
QStringList ItemsOf(const talvane::TChoice (&choices)[N]) {
    QStringList items;
    for (const talvane::TChoice& choice : choices) items.append(QString::fromUtf8(choice.Item));
    return items;
}

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kLime(0x00, 0xFF, 0x00);

// Drop-down items of a fixed height in pixels.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    // Only the height is overridden; the width still follows the item's text, so a list can be
    // measured by its widest item.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The parent owns the new widget, so nothing here is deleted by hand. The name is read as Latin-1
// and must stay plain ASCII.
TImage* NewImage(QWidget* parent, const char* name, const QRect& geometry, const QImage& picture) {
    auto* image = new TImage(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(geometry);
    image->SetPicture(picture);
    return image;
}

TImage* NewHiddenImage(QWidget* parent, const char* name, const QRect& geometry, const QImage& picture) {
    TImage* image = NewImage(parent, name, geometry, picture);
    image->hide();
    return image;
}

// The font is set before the caption, so an Auto label is measured in the font it will be drawn
// with. A Fixed label gets no size here; the caller must resize it.
TLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& caption, const QFont& font,
                 TLabel::TSizing sizing = TLabel::TSizing::Auto) {
    auto* label = new TLabel(parent, sizing);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(at);
    label->SetCaption(caption);
    return label;
}

TLabel* NewLink(QWidget* parent, const char* name, QPoint at, const QString& caption, const QFont& font,
                const QColor& color) {
    TLabel* label = NewLabel(parent, name, at, caption, font);
    SetTextColor(label, color);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QComboBox* NewList(QWidget* parent, const char* name, const QRect& geometry, int dropDownCount) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setFont(SongFont(16));
    list->setMaxVisibleItems(dropDownCount);
    // The list is also the delegate's parent, so the delegate lives as long as the list that draws
    // with it.
    list->setItemDelegate(new TItemHeightDelegate(16, list));
    return list;
}

QLineEdit* NewEntry(QWidget* parent, const char* name, const QRect& geometry) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QLatin1String(name));
    entry->setGeometry(geometry);
    entry->setFont(EntryFont());
    // QLineEdit cuts text at 32767 characters by default; the raised limit lets the whole entry
    // reach the engine's check.
    entry->setMaxLength(std::numeric_limits<int>::max());
    return entry;
}

// Clearing first drops the old rows, so a refill never appends to them. An index of -1 leaves
// nothing selected.
void FillList(QComboBox* list, const QStringList& items, int selected) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

void ShowList(QComboBox* list, const talvane::TPickList& model) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(model.Items.size()));
    for (const std::string& item : model.Items) items.append(QString::fromStdString(item));
    FillList(list, items, model.ItemIndex);
}

} // namespace

// CustomizeWindowHint turns off the default title bar buttons, so only those listed appear:
// minimize and close, but no maximize, which suits the fixed size.
TForm1::TForm1(const TPlatform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform) {
    setWindowTitle(QStringLiteral("Talvane - 你恐惧你的“死期”吗？"));
    setWindowIcon(ProgramIcon(devicePixelRatioF()));
    setFixedSize(721, 509);
    QPalette palette = this->palette();
    // The background picture starts at 4,4, so a strip of this white, 4 pixels wide, shows along
    // the left and top edges.
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    InstallAccessibility();
    CreateComponents();
    DescribeForAssistiveTechnology();
    BindHandlers();
    FormCreate();
}

void TForm1::CreateComponents() {
    // Pictures are loaded once, for the pixel ratio the window has at construction.
    const qreal ratio = devicePixelRatioF();
    const QImage background = LoadPicture(QStringLiteral("background"), ratio);
    const QImage calcGold = LoadPicture(QStringLiteral("calc-gold"), ratio);
    const QImage calcRed = LoadPicture(QStringLiteral("calc-red"), ratio);
    const QImage resetRed = LoadPicture(QStringLiteral("reset-red"), ratio);
    const QImage resetGold = LoadPicture(QStringLiteral("reset-gold"), ratio);
    const QFont song16 = SongFont(16);
    const QFont song16Bold = SongFont(16, true);
    const QFont song15 = SongFont(15);
    const QFont song13 = SongFont(13);
    const QFont sans16Bold = SansSerifFont(16, true);

    // Pictures and labels in their paint order, each later one over the earlier.
    imgMain = NewImage(this, "imgMain", {4, 4, 721, 509}, background);
    // Starts with the same red picture that img002 holds for the released state, so the first
    // release brings back the look the button began with.
    imgBtnCalc = NewImage(this, "imgBtnCalc", {90, 382, 82, 43}, calcRed);
    Label1 = NewLabel(this, "Label1", {40, 100}, QStringLiteral("生日："), song16);
    Label2 = NewLabel(this, "Label2", {40, 146}, QStringLiteral("身高："), song16);
    Label3 = NewLabel(this, "Label3", {40, 192}, QStringLiteral("体重："), song16);
    Label4 = NewLabel(this, "Label4", {40, 238}, QStringLiteral("性别："), song16);
    Label5 = NewLabel(this, "Label5", {40, 284}, QStringLiteral("心态:"), song16);
    Label6 = NewLabel(this, "Label6", {40, 330}, QStringLiteral("抽烟："), song16);
    Label7 = NewLabel(this, "Label7", {217, 147}, QStringLiteral("cm(厘米)"), song16);
    Label8 = NewLabel(this, "Label8", {217, 193}, QStringLiteral("kg(公斤）"), song16);
    lblDieDate = NewLabel(this, "lblDieDate", {432, 117}, QString(), song16Bold, TLabel::TSizing::Fixed);
    // A Fixed label does not fit itself to its caption. Its 210 pixels are the width in which the
    // result is centred.
    lblDieDate->resize(210, 16);
    lblTimeLeft = NewLabel(this, "lblTimeLeft", {432, 239}, QString(), song16Bold, TLabel::TSizing::Fixed);
    lblTimeLeft->resize(210, 16);
    imgBtnReset = NewImage(this, "imgBtnReset", {185, 382, 82, 43}, resetRed);
    lblBmiMsg = NewLink(this, "lblBmiMsg", {40, 453}, QString(), song15, kBlue);
    Label10 = NewLabel(this, "Label10", {400, 360}, QStringLiteral("这是一个可以预测死亡时间的神奇计算器，计算方法"), song13);
    Label11 = NewLabel(this, "Label11", {375, 385}, QStringLiteral("来自于美国卡内基梅隆大学的研究人员和学者。只要回答"), song13);
    Label12 = NewLabel(this, "Label12", {375, 410}, QStringLiteral("一些简单的问题，比如生日、性别、身高、体重等信息，"), song13);
    Label13 = NewLabel(this, "Label13", {375, 435}, QStringLiteral("计算器就会预测出你死亡的时间。声明：结果仅供测试参"), song13);
    Label14 = NewLabel(this, "Label14", {375, 460}, QStringLiteral("考，切勿全信！"), song13);
    for (TLabel* notice : {Label10, Label11, Label12, Label13, Label14}) SetTextColor(notice, Qt::white);
    lblAd2 = NewLink(this, "lblAd2", {410, 301}, QStringLiteral("长寿经典秘诀(简单却未必能做到)"), sans16Bold, kLime);
    lblAd1 = NewLink(this, "lblAd1", {410, 157}, QStringLiteral("这11类人注定短命"), sans16Bold, kLime);
    lblHomePage = NewLink(this, "lblHomePage", {96, 480}, QString::fromUtf8(kHomePageHost), song15, kBlue);
    // These four are stores, not controls: the mouse handlers copy their pictures onto the two
    // visible buttons.
    img001 = NewHiddenImage(this, "img001", {270, 237, 82, 43}, calcGold);
    img002 = NewHiddenImage(this, "img002", {270, 286, 82, 43}, calcRed);
    img003 = NewHiddenImage(this, "img003", {270, 334, 82, 43}, resetRed);
    img004 = NewHiddenImage(this, "img004", {270, 383, 82, 43}, resetGold);

    // The lists and entries, above every picture and label.
    cmbYear = NewList(this, "cmbYear", {90, 96, 57, 24}, 20);
    // Twelve visible rows let a full year of months unfold without a scroll bar.
    cmbMonth = NewList(this, "cmbMonth", {152, 96, 57, 24}, 12);
    cmbDay = NewList(this, "cmbDay", {211, 96, 57, 24}, 20);
    txtHeight = NewEntry(this, "txtHeight", {90, 144, 121, 24});
    txtWeight = NewEntry(this, "txtWeight", {90, 190, 121, 24});
    cmbMind = NewList(this, "cmbMind", {90, 282, 113, 24}, 8);
    cmbSmoke = NewList(this, "cmbSmoke", {90, 328, 113, 24}, 8);
    cmbSex = NewList(this, "cmbSex", {90, 236, 113, 24}, 8);

    // cmbSmoke comes before cmbSex, although cmbSex stands above it.
    QWidget* const tabOrder[] = {cmbYear, cmbMonth, cmbDay, txtHeight, txtWeight, cmbMind, cmbSmoke, cmbSex};
    // Each call places the second widget right after the first, so the chain must be built from
    // front to back.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Names for what the eye reads from the captions, the pictures and the
// headings drawn in the background.
void TForm1::DescribeForAssistiveTechnology() {
    const std::pair<QWidget*, const char*> names[] = {
        {cmbYear, "生日 年"}, {cmbMonth, "生日 月"}, {cmbDay, "生日 日"}, {txtHeight, "身高"},
        {txtWeight, "体重"},  {cmbSex, "性别"},      {cmbMind, "心态"},   {cmbSmoke, "抽烟"},
        {imgBtnCalc, "计算"}, {imgBtnReset, "重置"},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(QString::fromUtf8(name));
    txtHeight->setAccessibleDescription(QStringLiteral("厘米"));
    txtWeight->setAccessibleDescription(QStringLiteral("公斤"));
    // The result captions start empty and change, so the fixed heading goes into the description
    // and the caption stays free for the result.
    lblDieDate->setAccessibleDescription(QStringLiteral("您的死亡时间是"));
    lblTimeLeft->setAccessibleDescription(QStringLiteral("您的生命仅剩"));
    lblBmiMsg->setAccessibleDescription(QStringLiteral("BMI"));
}

void TForm1::BindHandlers() {
    // The lambda takes no arguments, so Qt drops those of the signal: a handler learns neither the
    // mouse button nor the picked row and reads the controls itself. With this as context, the
    // connection ends with the form.
    const auto bind = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { Run(handler); });
    };
    bind(imgBtnCalc, &TImage::MouseDown, &TForm1::imgBtnCalcMouseDown);
    bind(imgBtnCalc, &TImage::MouseUp, &TForm1::imgBtnCalcMouseUp);
    bind(imgBtnCalc, &TImage::Click, &TForm1::imgBtnCalcClick);
    bind(imgBtnReset, &TImage::MouseDown, &TForm1::imgBtnResetMouseDown);
    bind(imgBtnReset, &TImage::MouseUp, &TForm1::imgBtnResetMouseUp);
    bind(imgBtnReset, &TImage::Click, &TForm1::imgBtnResetClick);
    // activated: only a pick by the user, never a selection made here.
    bind(cmbYear, &QComboBox::activated, &TForm1::cmbYearChange);
    // Month shares the year's handler because either can change the number of days. The day list
    // needs no handler: its row is read when year or month changes, and its text when calculating.
    bind(cmbMonth, &QComboBox::activated, &TForm1::cmbYearChange);
    bind(lblBmiMsg, &TLabel::Click, &TForm1::lblBmiMsgClick);
    bind(lblHomePage, &TLabel::Click, &TForm1::lblHomePageClick);
    bind(lblAd1, &TLabel::Click, &TForm1::lblAd1Click);
    bind(lblAd2, &TLabel::Click, &TForm1::lblAd2Click);
}

// Handlers run from Qt's event loop, which exceptions must not cross, so they are stopped here.
// Only types derived from std::exception are caught, and their text is taken as UTF-8.
void TForm1::Run(void (TForm1::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        platform_.Errors.Show(QString::fromUtf8(error.what()));
    }
}

// Called straight from the constructor, not through Run, so an exception here ends the
// construction instead of opening an error box.
void TForm1::FormCreate() { ResetForm(); }

void TForm1::imgBtnCalcMouseDown() { imgBtnCalc->SetPicture(img001->Picture()); }
void TForm1::imgBtnCalcMouseUp() { imgBtnCalc->SetPicture(img002->Picture()); }
void TForm1::imgBtnResetMouseDown() { imgBtnReset->SetPicture(img004->Picture()); }
void TForm1::imgBtnResetMouseUp() { imgBtnReset->SetPicture(img003->Picture()); }

void TForm1::imgBtnResetClick() {
    ResetForm();
    cmbYear->setFocus();
}

void TForm1::FormShow() { cmbYear->setFocus(); }

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimized. Skipping
    // it, and every show after the first, keeps the user's focus and window position.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    FormShow();
    CenterOnScreen();
}

// The window frame's size is known only once the window manager has framed
// the window; the first activation centres the whole window, frame and all.
bool TForm1::event(QEvent* event) {
    // Waits for shown_, so this correction follows the first centring, and frameKnown_ lets it run
    // once only; later activations leave a moved window where it is.
    if (event->type() == QEvent::WindowActivate && shown_ && !frameKnown_) {
        frameKnown_ = true;
        // Equal sizes mean that no frame was added, so the first centring still holds.
        if (frameGeometry().size() != size()) CenterOnScreen();
    }
    return QWidget::event(event);
}

void TForm1::CenterOnScreen() {
    const QRect area = screen()->geometry();
    // The screen's own origin is added, so this works on a second monitor too. On a 1920 by 1080
    // screen a frame of 721 by 509 goes to 599,285. The max keeps the top left corner on a screen
    // smaller than the window.
    move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2),
         area.y() + std::max(0, (area.height() - frameGeometry().height()) / 2));
}

void TForm1::ResetForm() {
    const talvane::TSelections defaults;
    FillList(cmbMind, ItemsOf(talvane::kMindChoices), defaults.Mind);
    // The model is reset from today's date before the three lists are drawn from it; in the other
    // order they would show the old rows.
    birthDate_.ResetDates(platform_.Clock.Now().Date);
    ShowList(cmbYear, birthDate_.Year);
    ShowList(cmbMonth, birthDate_.Month);
    ShowList(cmbDay, birthDate_.Day);
    txtWeight->clear();
    txtHeight->clear();
    FillList(cmbSex, ItemsOf(talvane::kSexChoices), defaults.Sex);
    FillList(cmbSmoke, ItemsOf(talvane::kSmokeChoices), defaults.Smoke);
    lblDieDate->SetCaption(QString());
    // The tooltip holds the explanation of the last estimate and must go along with the caption,
    // or it would outlive the result.
    lblDieDate->setToolTip(QString());
    lblTimeLeft->SetCaption(QString());
    lblBmiMsg->SetCaption(QString());
}

void TForm1::cmbYearChange() {
    // All three rows are copied before RebuildDays, since it works on the model, not on the
    // widgets. Only the day list is then redrawn.
    birthDate_.Year.ItemIndex = cmbYear->currentIndex();
    birthDate_.Month.ItemIndex = cmbMonth->currentIndex();
    birthDate_.Day.ItemIndex = cmbDay->currentIndex();
    birthDate_.RebuildDays();
    ShowList(cmbDay, birthDate_.Day);
}

// Asked anew on each call, so a separator changed while the program runs counts from the next
// calculation on.
std::string TForm1::Separator() const { return platform_.Locale.DecimalSeparator().toStdString(); }

double TForm1::ReadMeasure(QLineEdit* entry,
                           talvane::TMeasureResult (*check)(std::string_view, std::string_view)) {
    // The strings behind both views are temporaries that die at the end of this statement, so a
    // check must not keep a view of them.
    const talvane::TMeasureResult result = check(entry->text().toStdString(), Separator());
    if (result.Valid()) return result.Value;
    platform_.Warnings.Show(this, QString::fromStdString(result.Message));
    // With the refused text selected, the next key typed replaces it.
    entry->selectAll();
    entry->setFocus();
    return 0;
}

double TForm1::ReadHeight() { return ReadMeasure(txtHeight, talvane::CheckHeight); }
double TForm1::ReadWeight() { return ReadMeasure(txtWeight, talvane::CheckWeight); }

void TForm1::ShowBmiMessage(double bmi) {
    lblBmiMsg->SetCaption(QString::fromStdString(talvane::BmiMessageText(bmi, Separator())));
}

void TForm1::imgBtnCalcClick() {
    // The fields are filled by position: the reader, the rows for sex, mind and smoke, the date as
    // text, the moment, the separator. Their order must match the request's members. As the form
    // is the reader, a warning box can open during this call.
    const talvane::TCalcOutcome outcome = talvane::CalculateRequest({
        *this,
        {cmbSex->currentIndex(), cmbMind->currentIndex(), cmbSmoke->currentIndex()},
        {cmbYear->currentText().toStdString(), cmbMonth->currentText().toStdString(),
         cmbDay->currentText().toStdString()},
        talvane::MomentValue(platform_.Clock.Now()),
        Separator(),
    });
    // The BMI is shown even when no estimate follows. At 0 the label keeps what it showed before.
    if (outcome.Bmi > 0) ShowBmiMessage(outcome.Bmi);
    // Without an estimate the labels keep the earlier result; only ResetForm empties them.
    if (outcome.Estimate) {
        lblDieDate->SetCaption(QString::fromStdString(outcome.Estimate->DieDateText));
        lblDieDate->setToolTip(QString::fromStdString(outcome.Estimate->Explanation));
        lblTimeLeft->SetCaption(QString::fromStdString(outcome.Estimate->TimeLeftText));
    }
    // Comes last, so the results are already on the form when the error box opens.
    if (!outcome.Error.empty()) platform_.Errors.Show(QString::fromStdString(outcome.Error));
}

void TForm1::OpenPage(const char* host, const char* path) {
    // Nothing is put between host and path, so a path must bring its leading slash. Passing both
    // to one arg call keeps a percent sign in the host from being taken for a placeholder.
    platform_.Browser.Open(QUrl(QStringLiteral("http://%1%2").arg(QString::fromUtf8(host), QString::fromUtf8(path))));
}

void TForm1::lblBmiMsgClick() { OpenPage(kBmiInfoHost, "/"); }
void TForm1::lblHomePageClick() { OpenPage(kHomePageHost, "/"); }
void TForm1::lblAd1Click() { OpenPage(kHomePageHost, "/15/280.html"); }
void TForm1::lblAd2Click() { OpenPage(kHomePageHost, "/15/281.html"); }
