#include "form/UFrmMain.h"

#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/ApplicationTexts.h"
#include "form/Links.h"
#include "form/Readers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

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

} // namespace

TForm1::TForm1(TView& view, TDesktop& desktop) : view_(view), desktop_(desktop) {
    for (const TComponent& component : kComponents) {
        pictures_[static_cast<std::size_t>(component.Id)] = component.Picture;
        offered_[static_cast<std::size_t>(component.Id)] = true;
        captions_[static_cast<std::size_t>(component.Id)] = std::string(component.Caption);
    }
}

TForm1::~TForm1() = default;

// An event's task runs now; one that waits for a box is kept until it is
// done. What escapes the safety net (the error box itself failing) reaches
// the front end that forwarded the event.
void TForm1::Start(TTask<> task) {
    std::erase_if(waiting_, [](const TTask<>& waiting) { return waiting.Done(); });
    task.Start();
    if (task.Done())
        task.Result();
    else
        waiting_.push_back(std::move(task));
}

// The one place that catches what a handler throws: the engine's conversion
// error and overflow end the handler here and are shown in the error box.
// Start-up failures, before any handler runs, are the front end's to show.
TTask<> TForm1::Guarded(TTask<> action) {
    std::optional<std::string> failure;
    try {
        co_await std::move(action);
    } catch (const std::exception& error) {
        failure = ErrorBoxText(error.what());
    }
    if (failure) co_await Error(*failure);
}

template <TForm1::THandler Handler> TTask<> TForm1::Request() {
    (this->*Handler)();
    co_return;
}

// Until the user has closed the box; a closing after the form is gone resumes nothing.
TWaitForCallback TForm1::Warning(const std::string& text) {
    return {lifetime_.Watch(), [this, &text](TDesktop::TClosed closed) {
                desktop_.ShowWarning(text, std::move(closed));
            }};
}

TWaitForCallback TForm1::Error(const std::string& text) {
    return {lifetime_.Watch(), [this, &text](TDesktop::TClosed closed) {
                desktop_.ShowError(text, std::move(closed));
            }};
}

void TForm1::Created() {
    Start(Guarded(Request<&TForm1::FormCreate>()));
}

void TForm1::Showing() {
    Start(Guarded(Request<&TForm1::FormShow>()));
}

const TForm1::TButton* TForm1::ButtonOf(TComponentId component) {
    static constexpr TButton kCalc{&TForm1::Request<&TForm1::imgBtnCalcMouseDown>,
                                   &TForm1::Request<&TForm1::imgBtnCalcMouseUp>,
                                   &TForm1::imgBtnCalcClick};
    static constexpr TButton kReset{&TForm1::Request<&TForm1::imgBtnResetMouseDown>,
                                    &TForm1::Request<&TForm1::imgBtnResetMouseUp>,
                                    &TForm1::Request<&TForm1::imgBtnResetClick>};
    if (component == imgBtnCalc) return &kCalc;
    if (component == imgBtnReset) return &kReset;
    return nullptr;
}

TForm1::TRequest TForm1::LinkOf(TComponentId component) {
    switch (component) {
    case lblBmiMsg: return &TForm1::Request<&TForm1::lblBmiMsgClick>;
    case lblHomePage: return &TForm1::Request<&TForm1::lblHomePageClick>;
    case lblAd1: return &TForm1::Request<&TForm1::lblAd1Click>;
    case lblAd2: return &TForm1::Request<&TForm1::lblAd2Click>;
    default: return nullptr;
    }
}

TClickTracker& TForm1::Tracker(TComponentId component) {
    return clicks_[static_cast<std::size_t>(component)];
}

// While a click's request runs (its boxes open) the window takes no other
// action: the boxes' modality stops the mouse, this stops what reaches the
// form another way, such as an assistive technology's press.
void TForm1::MouseDown(TComponentId component, TMouseButton button) {
    if (inClick_) return;
    if (hintShown_ && hintShown_ != component && hintShown_ != focused_) ShowHintOf(std::nullopt);
    Tracker(component).Press(button);
    if (const TButton* handlers = ButtonOf(component)) Start(Guarded((this->*handlers->Down)()));
}

void TForm1::MouseDoubleClick(TComponentId component, TMouseButton button) {
    if (inClick_) return;
    Tracker(component).DoubleClick(button);
    if (const TButton* handlers = ButtonOf(component)) Start(Guarded((this->*handlers->Down)()));
}

void TForm1::MouseUp(TComponentId component, TMouseButton button, bool inside, TPointer pointer) {
    if (inClick_) return;
    const bool click = Tracker(component).Release(button, inside);
    tapped_ = click && pointer == TPointer::Touch;
    if (const TButton* handlers = ButtonOf(component))
        Start(Released(*handlers, click));
    else if (const TRequest link = LinkOf(component); click && link)
        Start(Clicked((this->*link)()));
    else if (click && !hints_[static_cast<std::size_t>(component)].empty())
        // A tap is how a touch screen asks for a hint: it shows until the next.
        ShowHintOf(hintShown_ == component ? std::nullopt : std::optional(component));
}

// The request runs to its end, boxes included, while the button still
// shows its pressed picture.
// Where the error box itself fails, the button is still let go and the
// window takes input again before the failure goes on to the front end.
TTask<> TForm1::Released(TButton handlers, bool click) {
    std::exception_ptr failure;
    if (click) {
        try {
            co_await Clicked((this->*handlers.Click)());
        } catch (...) {
            failure = std::current_exception();
        }
    }
    co_await Guarded((this->*handlers.Up)());
    if (failure) std::rethrow_exception(failure);
}

TTask<> TForm1::Clicked(TTask<> request) {
    inClick_ = true;
    try {
        co_await Guarded(std::move(request));
    } catch (...) { // only a box that could not be shown
        inClick_ = false;
        throw;
    }
    inClick_ = false;
}

void TForm1::Press(TComponentId component) {
    MouseDown(component, TMouseButton::Left);
    MouseUp(component, TMouseButton::Left, true);
}

TReading TForm1::Reading(TComponentId component, TLabelDescriptions descriptions) const {
    const std::size_t i = static_cast<std::size_t>(component);
    std::string value;
    if (Component(component).Kind == TKind::ComboBox) value = List(component).Text();
    if (Component(component).Kind == TKind::Edit) value = view_.EntryText(component);
    return ReadingOf(component, captions_[i], hints_[i], std::move(value), IsTabStop(component),
                     descriptions);
}

// A label that becomes a target is one before its text shows, so that the
// announcement of the text comes from a target a reader is shown.
void TForm1::ShowCaption(TComponentId label, const std::string& caption) {
    const bool offered = OfferedWith(Component(label), caption);
    bool& was = offered_[static_cast<std::size_t>(label)];
    const bool changes = Component(label).TabOrder >= 0 && offered != was;
    if (changes) was = offered;
    if (changes && offered) view_.SetOffered(label, true);
    captions_[static_cast<std::size_t>(label)] = caption;
    written_[static_cast<std::size_t>(label)] = true;
    view_.SetCaption(label, caption);
    if (changes && !offered) view_.SetOffered(label, false);
}

void TForm1::ShowHintText(TComponentId label, const std::string& hint) {
    hints_[static_cast<std::size_t>(label)] = hint;
    view_.SetHint(label, hint);
    if (hint.empty() && hintShown_ == label) ShowHintOf(std::nullopt);
}

void TForm1::Picked(TComponentId list, int index) {
    Start(Guarded(Pick(list, index)));
}

// A rebuild of the days for the year picked replaces the day the list
// showed: each list is shown once more as the picks leave it.
void TForm1::TakePicks(std::span<const TPick> picks) {
    constexpr TComponentId kInOrder[] = {cmbYear, cmbMonth, cmbDay, cmbMind, cmbSex, cmbSmoke};
    for (const TComponentId list : kInOrder)
        for (const TPick& pick : picks)
            if (pick.List == list) Picked(list, pick.Index);
    for (const TComponentId list : kInOrder)
        view_.SetItems(list, FindList(list)->Items, FindList(list)->ItemIndex);
}

// A list always has a picked item. An index it has no item at (a pick the
// page made before the program came, into a list rebuilt since, or a
// script's) picks none: the day list falls back to the 1st, as a rebuild
// for a month without that day does; any other list keeps its pick.
TTask<> TForm1::Pick(TComponentId list, int index) {
    TPickList* model = FindList(list);
    if (!model) co_return;
    if (index < 0 || index >= static_cast<int>(model->Items.size())) {
        if (list == cmbDay) model->ItemIndex = 0;
        view_.SetItems(list, model->Items, model->ItemIndex);
        co_return;
    }
    model->ItemIndex = index;
    // One handler for both lists, as the design binds it: the month's pick
    // runs cmbYearChange too, since either may leave a day the month lacks.
    if (list == cmbYear || list == cmbMonth) cmbYearChange();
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

TForm1::TShownResults TForm1::Results() const {
    const auto caption = [this](TComponentId label) {
        return captions_[static_cast<std::size_t>(label)];
    };
    return {caption(lblBmiMsg), caption(lblDieDate), hints_[static_cast<std::size_t>(lblDieDate)],
            caption(lblTimeLeft)};
}

void TForm1::ShowResults(const TShownResults& results) {
    ShowCaption(lblBmiMsg, results.BmiMessage);
    ShowCaption(lblDieDate, results.DieDate);
    ShowHintText(lblDieDate, results.Explanation);
    ShowCaption(lblTimeLeft, results.TimeLeft);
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
    MoveFocus(cmbYear);
}

void TForm1::FormShow() {
    MoveFocus(cmbYear);
}

void TForm1::ResetForm() {
    const TSelections defaults;
    mind_ = ListOf(kMindChoices, defaults.Mind);
    view_.SetItems(cmbMind, mind_.Items, mind_.ItemIndex);
    birthDate_.ResetDates(desktop_.Now().Date);
    view_.SetItems(cmbYear, birthDate_.Year.Items, birthDate_.Year.ItemIndex);
    view_.SetItems(cmbMonth, birthDate_.Month.Items, birthDate_.Month.ItemIndex);
    view_.SetItems(cmbDay, birthDate_.Day.Items, birthDate_.Day.ItemIndex);
    view_.ClearEntry(txtWeight);
    view_.ClearEntry(txtHeight);
    sex_ = ListOf(kSexChoices, defaults.Sex);
    view_.SetItems(cmbSex, sex_.Items, sex_.ItemIndex);
    smoke_ = ListOf(kSmokeChoices, defaults.Smoke);
    view_.SetItems(cmbSmoke, smoke_.Items, smoke_.ItemIndex);
    ShowCaption(lblDieDate, {});
    ShowHintText(lblDieDate, {});
    ShowCaption(lblTimeLeft, {});
    ShowCaption(lblBmiMsg, {});
    view_.WithdrawAnnouncement();
    DropCard();
}

// The change of cmbYear and of cmbMonth (bound in Pick). A day the new
// month lacks (a 31st, or a 29th of February in another year) falls back
// to the first: that list changes away from the focus, so a reader is told.
void TForm1::cmbYearChange() {
    const std::string day = birthDate_.Day.Text();
    birthDate_.RebuildDays();
    view_.SetItems(cmbDay, birthDate_.Day.Items, birthDate_.Day.ItemIndex);
    if (birthDate_.Day.Text() != day)
        view_.Announce(ChangedListAnnouncement(cmbDay, birthDate_.Day.Text()));
}

TTask<double> TForm1::ReadMeasure(TComponentId entry,
                                  TMeasureResult (*check)(std::string_view, std::string_view)) {
    const TMeasureResult result = check(view_.EntryText(entry), desktop_.DecimalSeparator());
    if (result.Valid()) co_return result.Value;
    co_await Warning(result.Message);
    view_.SelectAll(entry);
    MoveFocus(entry);
    co_return 0;
}

TTask<double> TForm1::ReadHeight() {
    return ReadMeasure(txtHeight, CheckHeight);
}
TTask<double> TForm1::ReadWeight() {
    return ReadMeasure(txtWeight, CheckWeight);
}

TTask<double> TForm1::CalcBmi() {
    const double height = co_await ReadHeight();
    if (height == 0) co_return 0;
    const double weight = co_await ReadWeight();
    if (weight == 0) co_return 0;
    co_return BmiFromMeasures(height, weight);
}

void TForm1::ShowBmiMessage(double bmi) {
    ShowCaption(lblBmiMsg, BmiMessageText(bmi, desktop_.DecimalSeparator()));
}

// A request that shows results replaces the card; one that ends without
// (in a box, or at a BMI of 0) leaves none. The view hears of it at the
// end, so that an open card window takes the new card instead of closing.
TTask<> TForm1::imgBtnCalcClick() {
    // Kept for the view, which may show it, until it is told of the next.
    const std::unique_ptr<const TCard> previous = std::move(card_);
    std::exception_ptr failure;
    try {
        co_await Calculate();
    } catch (...) {
        failure = std::current_exception();
    }
    if (card_)
        view_.ShowCard(card_.get());
    else if (previous)
        view_.ShowCard(nullptr);
    if (failure) std::rethrow_exception(failure);
}

// Its results are announced once, together, when it has written them all;
// one that ends in a box says nothing more than the box.
TTask<> TForm1::Calculate() {
    written_ = {};
    const double bmi = co_await CalcBmi();
    if (!(bmi > 0)) co_return;
    ShowBmiMessage(bmi);
    const TSelections selections{sex_.ItemIndex, mind_.ItemIndex, smoke_.ItemIndex};
    const TBirthDateTexts birthDate{birthDate_.Year.Text(), birthDate_.Month.Text(),
                                    birthDate_.Day.Text()};
    // Throws EConvertError for a day that the month lacks: the labels keep their texts.
    const double now = MomentValue(desktop_.Now());
    const TDeathEstimate estimate = EstimateDeath(bmi, selections, birthDate, now);
    ShowCaption(lblDieDate, estimate.DieDateText);
    ShowHintText(lblDieDate, estimate.Explanation);
    ShowCaption(lblTimeLeft, estimate.TimeLeftText);
    MakeCardOf(estimate, now);
    const std::vector<TComponentId> results = ResultsWritten();
    view_.Announce(Announcement(results, captions_));
    if (std::exchange(tapped_, false)) MoveFocus(imgBtnCalc);
    view_.Reveal(results);
}

std::vector<TComponentId> TForm1::ResultsWritten() const {
    std::vector<TComponentId> results;
    for (const TComponentId id : kReadingOrder)
        if (Component(id).Announced && written_[static_cast<std::size_t>(id)])
            results.push_back(id);
    return results;
}

void TForm1::lblBmiMsgClick() {
    desktop_.OpenAddress(LinkAddress(lblBmiMsg));
}
void TForm1::lblHomePageClick() {
    desktop_.OpenAddress(LinkAddress(lblHomePage));
}
void TForm1::lblAd1Click() {
    desktop_.OpenAddress(LinkAddress(lblAd1));
}
void TForm1::lblAd2Click() {
    desktop_.OpenAddress(LinkAddress(lblAd2));
}

} // namespace talvane
