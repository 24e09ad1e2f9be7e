#include "form/UFrmMain.h"

#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/ApplicationTexts.h"
#include "form/Settings.h"

#include <exception>
#include <span>
#include <stdexcept>

namespace talvane {
namespace {

using enum TComponentId;

template <std::size_t N> TPickList ListOf(const TChoice (&choices)[N], int selected) {
    TPickList list;
    for (const TChoice& choice : choices)
        list.Items.emplace_back(choice.Item);
    list.ItemIndex = selected;
    return list;
}

std::string Address(std::string_view host, std::string_view path) {
    return "http://" + std::string(host) + std::string(path);
}

} // namespace

TForm1::TForm1(TView& view) : view_(view) {
    for (const TComponent& component : kComponents)
        pictures_[static_cast<std::size_t>(component.Id)] = component.Picture;
}

// The one place that catches what a handler throws: the engine's conversion
// error and overflow end the handler here and are shown in the error box.
// Start-up failures, before any handler runs, are the front end's to show.
template <class Action> void TForm1::Run(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        view_.ShowError(ErrorBoxText(error.what()));
    }
}

void TForm1::Created() {
    RunHandler(&TForm1::FormCreate);
}

void TForm1::Showing() {
    RunHandler(&TForm1::FormShow);
}

const TForm1::TButton* TForm1::ButtonOf(TComponentId component) {
    static constexpr TButton kCalc{&TForm1::imgBtnCalcMouseDown, &TForm1::imgBtnCalcMouseUp,
                                   &TForm1::imgBtnCalcClick};
    static constexpr TButton kReset{&TForm1::imgBtnResetMouseDown, &TForm1::imgBtnResetMouseUp,
                                    &TForm1::imgBtnResetClick};
    if (component == imgBtnCalc) return &kCalc;
    if (component == imgBtnReset) return &kReset;
    return nullptr;
}

TForm1::THandler TForm1::LinkOf(TComponentId component) {
    switch (component) {
    case lblBmiMsg: return &TForm1::lblBmiMsgClick;
    case lblHomePage: return &TForm1::lblHomePageClick;
    case lblAd1: return &TForm1::lblAd1Click;
    case lblAd2: return &TForm1::lblAd2Click;
    default: return nullptr;
    }
}

TClickTracker& TForm1::Tracker(TComponentId component) {
    return clicks_[static_cast<std::size_t>(component)];
}

void TForm1::RunHandler(THandler handler) {
    Run([this, handler] { (this->*handler)(); });
}

// While a click's handler runs (its boxes open) the window takes no other
// action: the boxes' modality stops the mouse, this stops what reaches the
// form another way, such as an assistive technology's press.
void TForm1::MouseDown(TComponentId component, TMouseButton button) {
    if (inClick_) return;
    Tracker(component).Press(button);
    if (const TButton* handlers = ButtonOf(component)) RunHandler(handlers->Down);
}

void TForm1::MouseDoubleClick(TComponentId component, TMouseButton) {
    if (inClick_) return;
    Tracker(component).DoubleClick();
    if (const TButton* handlers = ButtonOf(component)) RunHandler(handlers->Down);
}

void TForm1::MouseUp(TComponentId component, TMouseButton button, bool inside) {
    if (inClick_) return;
    const bool click = Tracker(component).Release(button, inside);
    if (const TButton* handlers = ButtonOf(component)) {
        // The request runs to its end, boxes included, while the button
        // still shows its pressed picture.
        if (click) RunClick(handlers->Click);
        RunHandler(handlers->Up);
    } else if (const THandler link = LinkOf(component); click && link) {
        RunClick(link);
    }
}

void TForm1::RunClick(THandler handler) {
    inClick_ = true;
    RunHandler(handler); // catches every error, so the flag is always cleared
    inClick_ = false;
}

void TForm1::Press(TComponentId component) {
    MouseDown(component, TMouseButton::Left);
    MouseUp(component, TMouseButton::Left, true);
}

void TForm1::Picked(TComponentId list, int index) {
    Run([&] {
        TPickList* model = FindList(list);
        if (!model) return;
        model->ItemIndex = index;
        if (list == cmbYear || list == cmbMonth) cmbYearChange();
    });
}

TPickList* TForm1::FindList(TComponentId list) {
    switch (list) {
    case cmbYear: return &birthDate_.Year;
    case cmbMonth: return &birthDate_.Month;
    case cmbDay: return &birthDate_.Day;
    case cmbMind: return &mind_;
    case cmbSex: return &sex_;
    case cmbSmoke: return &smoke_;
    default: return nullptr;
    }
}

const TPickList& TForm1::List(TComponentId list) const {
    const TPickList* model = const_cast<TForm1*>(this)->FindList(list);
    if (!model) throw std::out_of_range("not a list");
    return *model;
}

TPicture TForm1::PictureOf(TComponentId button) const {
    return pictures_[static_cast<std::size_t>(button)];
}

void TForm1::ShowPicture(TComponentId button, TComponentId source) {
    const TPicture picture = pictures_[static_cast<std::size_t>(source)];
    pictures_[static_cast<std::size_t>(button)] = picture;
    view_.ShowPicture(button, picture);
}

void TForm1::FormCreate() {
    ResetForm();
}

// Pressed gold, released red: the pictures of the hidden components.
void TForm1::imgBtnCalcMouseDown() {
    ShowPicture(imgBtnCalc, img001);
}
void TForm1::imgBtnCalcMouseUp() {
    ShowPicture(imgBtnCalc, img002);
}
void TForm1::imgBtnResetMouseDown() {
    ShowPicture(imgBtnReset, img004);
}
void TForm1::imgBtnResetMouseUp() {
    ShowPicture(imgBtnReset, img003);
}

void TForm1::imgBtnResetClick() {
    ResetForm();
    view_.Focus(cmbYear);
}

void TForm1::FormShow() {
    view_.Focus(cmbYear);
}

void TForm1::ResetForm() {
    const TSelections defaults;
    mind_ = ListOf(kMindChoices, defaults.Mind);
    view_.SetItems(cmbMind, mind_.Items, mind_.ItemIndex);
    birthDate_.ResetDates(view_.Now().Date);
    view_.SetItems(cmbYear, birthDate_.Year.Items, birthDate_.Year.ItemIndex);
    view_.SetItems(cmbMonth, birthDate_.Month.Items, birthDate_.Month.ItemIndex);
    view_.SetItems(cmbDay, birthDate_.Day.Items, birthDate_.Day.ItemIndex);
    view_.ClearEntry(txtWeight);
    view_.ClearEntry(txtHeight);
    sex_ = ListOf(kSexChoices, defaults.Sex);
    view_.SetItems(cmbSex, sex_.Items, sex_.ItemIndex);
    smoke_ = ListOf(kSmokeChoices, defaults.Smoke);
    view_.SetItems(cmbSmoke, smoke_.Items, smoke_.ItemIndex);
    view_.SetCaption(lblDieDate, {});
    view_.SetHint(lblDieDate, {});
    view_.SetCaption(lblTimeLeft, {});
    view_.SetCaption(lblBmiMsg, {});
}

void TForm1::cmbYearChange() {
    birthDate_.RebuildDays();
    view_.SetItems(cmbDay, birthDate_.Day.Items, birthDate_.Day.ItemIndex);
}

double TForm1::ReadMeasure(TComponentId entry,
                           TMeasureResult (*check)(std::string_view, std::string_view)) {
    const TMeasureResult result = check(view_.EntryText(entry), view_.DecimalSeparator());
    if (result.Valid()) return result.Value;
    view_.ShowWarning(result.Message);
    view_.SelectAll(entry);
    view_.Focus(entry);
    return 0;
}

double TForm1::ReadHeight() {
    return ReadMeasure(txtHeight, CheckHeight);
}
double TForm1::ReadWeight() {
    return ReadMeasure(txtWeight, CheckWeight);
}

double TForm1::CalcBmi() {
    const double height = ReadHeight();
    if (height == 0) return 0;
    const double weight = ReadWeight();
    if (weight == 0) return 0;
    return BmiFromMeasures(height, weight);
}

void TForm1::ShowBmiMessage(double bmi) {
    view_.SetCaption(lblBmiMsg, BmiMessageText(bmi, view_.DecimalSeparator()));
}

void TForm1::imgBtnCalcClick() {
    const double bmi = CalcBmi();
    if (!(bmi > 0)) return;
    ShowBmiMessage(bmi);
    const TSelections selections{sex_.ItemIndex, mind_.ItemIndex, smoke_.ItemIndex};
    const TBirthDateTexts birthDate{birthDate_.Year.Text(), birthDate_.Month.Text(),
                                    birthDate_.Day.Text()};
    // Throws EConvertError for a day that the month lacks: the labels keep their texts.
    const TDeathEstimate estimate =
        EstimateDeath(bmi, selections, birthDate, MomentValue(view_.Now()));
    view_.SetCaption(lblDieDate, estimate.DieDateText);
    view_.SetHint(lblDieDate, estimate.Explanation);
    view_.SetCaption(lblTimeLeft, estimate.TimeLeftText);
}

void TForm1::lblBmiMsgClick() {
    view_.OpenAddress(Address(kBmiInfoHost, "/"));
}
void TForm1::lblHomePageClick() {
    view_.OpenAddress(Address(kHomePageHost, "/"));
}
void TForm1::lblAd1Click() {
    view_.OpenAddress(Address(kHomePageHost, "/15/280.html"));
}
void TForm1::lblAd2Click() {
    view_.OpenAddress(Address(kHomePageHost, "/15/281.html"));
}

} // namespace talvane
