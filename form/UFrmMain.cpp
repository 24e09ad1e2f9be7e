#include "form/UFrmMain.h"

#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/ApplicationTexts.h"
#include "form/Settings.h"

#include <exception>
#include <optional>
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

// Waits until the user has closed a box: not at all where the desktop's box
// returned closed, otherwise until the closing resumes the waiting task. A
// closing that comes after the form is gone resumes nothing.
class TForm1::TBoxClosed {
public:
    using TShow = std::function<void(TDesktop::TClosed)>;

    TBoxClosed(std::weak_ptr<bool> form, TShow show)
        : form_(std::move(form)), show_(std::move(show)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> waiting) {
        auto state = std::make_shared<TState>();
        state->Waiting = waiting;
        show_([state, form = form_] {
            if (state->Closed) return;
            state->Closed = true;
            if (state->Waits && !form.expired()) state->Waiting.resume();
        });
        state->Waits = !state->Closed;
        return state->Waits;
    }
    void await_resume() const noexcept {}

private:
    struct TState {
        coro::coroutine_handle<> Waiting;
        bool Closed = false, Waits = false;
    };

    std::weak_ptr<bool> form_;
    TShow show_;
};

TForm1::TForm1(TView& view, TDesktop& desktop) : view_(view), desktop_(desktop) {
    for (const TComponent& component : kComponents)
        pictures_[static_cast<std::size_t>(component.Id)] = component.Picture;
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

TForm1::TBoxClosed TForm1::Warning(const std::string& text) {
    return {alive_, [this, &text](TDesktop::TClosed closed) {
                desktop_.ShowWarning(text, std::move(closed));
            }};
}

TForm1::TBoxClosed TForm1::Error(const std::string& text) {
    return {alive_, [this, &text](TDesktop::TClosed closed) {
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
    Tracker(component).Press(button);
    if (const TButton* handlers = ButtonOf(component)) Start(Guarded((this->*handlers->Down)()));
}

void TForm1::MouseDoubleClick(TComponentId component, TMouseButton) {
    if (inClick_) return;
    Tracker(component).DoubleClick();
    if (const TButton* handlers = ButtonOf(component)) Start(Guarded((this->*handlers->Down)()));
}

void TForm1::MouseUp(TComponentId component, TMouseButton button, bool inside) {
    if (inClick_) return;
    const bool click = Tracker(component).Release(button, inside);
    if (const TButton* handlers = ButtonOf(component))
        Start(Released(*handlers, click));
    else if (const TRequest link = LinkOf(component); click && link)
        Start(Clicked((this->*link)()));
}

// The request runs to its end, boxes included, while the button still
// shows its pressed picture.
TTask<> TForm1::Released(TButton handlers, bool click) {
    if (click) co_await Clicked((this->*handlers.Click)());
    co_await Guarded((this->*handlers.Up)());
}

TTask<> TForm1::Clicked(TTask<> request) {
    inClick_ = true;
    co_await Guarded(std::move(request)); // catches every error, so the flag is always cleared
    inClick_ = false;
}

void TForm1::Press(TComponentId component) {
    MouseDown(component, TMouseButton::Left);
    MouseUp(component, TMouseButton::Left, true);
}

void TForm1::Picked(TComponentId list, int index) {
    Start(Guarded(Pick(list, index)));
}

TTask<> TForm1::Pick(TComponentId list, int index) {
    if (TPickList* model = FindList(list)) {
        model->ItemIndex = index;
        if (list == cmbYear || list == cmbMonth) cmbYearChange();
    }
    co_return;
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
    view_.SetCaption(lblDieDate, {});
    view_.SetHint(lblDieDate, {});
    view_.SetCaption(lblTimeLeft, {});
    view_.SetCaption(lblBmiMsg, {});
}

void TForm1::cmbYearChange() {
    birthDate_.RebuildDays();
    view_.SetItems(cmbDay, birthDate_.Day.Items, birthDate_.Day.ItemIndex);
}

TTask<double> TForm1::ReadMeasure(TComponentId entry,
                                  TMeasureResult (*check)(std::string_view, std::string_view)) {
    const TMeasureResult result = check(view_.EntryText(entry), desktop_.DecimalSeparator());
    if (result.Valid()) co_return result.Value;
    co_await Warning(result.Message);
    view_.SelectAll(entry);
    view_.Focus(entry);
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
    view_.SetCaption(lblBmiMsg, BmiMessageText(bmi, desktop_.DecimalSeparator()));
}

TTask<> TForm1::imgBtnCalcClick() {
    const double bmi = co_await CalcBmi();
    if (!(bmi > 0)) co_return;
    ShowBmiMessage(bmi);
    const TSelections selections{sex_.ItemIndex, mind_.ItemIndex, smoke_.ItemIndex};
    const TBirthDateTexts birthDate{birthDate_.Year.Text(), birthDate_.Month.Text(),
                                    birthDate_.Day.Text()};
    // Throws EConvertError for a day that the month lacks: the labels keep their texts.
    const TDeathEstimate estimate =
        EstimateDeath(bmi, selections, birthDate, MomentValue(desktop_.Now()));
    view_.SetCaption(lblDieDate, estimate.DieDateText);
    view_.SetHint(lblDieDate, estimate.Explanation);
    view_.SetCaption(lblTimeLeft, estimate.TimeLeftText);
}

void TForm1::lblBmiMsgClick() {
    desktop_.OpenAddress(Address(kBmiInfoHost, "/"));
}
void TForm1::lblHomePageClick() {
    desktop_.OpenAddress(Address(kHomePageHost, "/"));
}
void TForm1::lblAd1Click() {
    desktop_.OpenAddress(Address(kHomePageHost, "/15/280.html"));
}
void TForm1::lblAd2Click() {
    desktop_.OpenAddress(Address(kHomePageHost, "/15/281.html"));
}

} // namespace talvane
