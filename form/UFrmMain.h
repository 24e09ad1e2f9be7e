// TForm1: everything the window does, without a toolkit. It owns the items
// and selections of the six lists, the picture buttons' pressed and released
// state and the handlers; a front end builds the controls from the
// component table, forwards the user's actions to the event methods below,
// shows what the view (View.h) is told and gives the desktop's services
// (Desktop.h). Selections made here never count as picks.
//
// A handler that may open a box returns a TTask (Task.h): what follows the
// box runs once the box is closed, which on a desktop is before the box call
// returns and in a browser when its dialog closes.
//
// A calculation that shows results makes its life card (Card.h), which the
// card's actions (Actions.h) work on until a reset or a calculation without
// results; the card and its actions are UFrmMainCard.cpp's.
#pragma once

#include "engine/Calendar.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/Actions.h"
#include "form/Card.h"
#include "form/ClickTracker.h"
#include "form/Components.h"
#include "form/Desktop.h"
#include "form/Keys.h"
#include "form/Reading.h"
#include "form/Task.h"
#include "form/View.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace talvane {

// What a press comes from: a mouse (or pen), or a finger on a touch screen,
// where a button takes the focus it is tapped with.
enum class TPointer { Mouse, Touch };

class TForm1 {
public:
    // The view and the desktop must outlive the form. Nothing is shown
    // before FormCreate.
    TForm1(TView& view, TDesktop& desktop);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1();

    // Events, as a front end forwards them. Each is one safety net: an error
    // that a handler does not catch ends that handler and goes to the error box.
    void Created(); // the components exist: FormCreate
    void Showing(); // just before the window first becomes visible: FormShow
    void MouseDown(TComponentId component, TMouseButton button);
    // The second press of a double click, in place of its MouseDown.
    void MouseDoubleClick(TComponentId component, TMouseButton button);
    // A release; by a finger, a tap on 计算 that shows results leaves the
    // focus on the button (an entry's on-screen keyboard goes away with it).
    void MouseUp(TComponentId component, TMouseButton button, bool inside,
                 TPointer pointer = TPointer::Mouse);
    // An assistive technology's press: a left click inside.
    void Press(TComponentId component);
    // The user picked the item at index in a list (by mouse, key or typing),
    // whether or not it was already selected. A list always keeps a picked
    // item: an index with no item falls back (the day list to the 1st).
    void Picked(TComponentId list, int index);
    // The picks the lists already show when the form comes to them (a page
    // whose program arrives after the user picked), each taken as the
    // user's own pick: the year's and the month's before the day's, whatever
    // their order, so that a day the month lacks falls back to the 1st as it
    // does when the month is picked after it.
    struct TPick {
        TComponentId List;
        int Index;
    };
    void TakePicks(std::span<const TPick> picks);
    // A key pressed (repeats included, said as such) or released while the
    // component has the keyboard focus, a list only while it is folded.
    // True when the form took it: the front end then does nothing more with
    // it. A repeat of Enter or Space is taken and does nothing: a held key
    // presses once. (A box ignores the repeats it gets: the desktop's.)
    // The actions' keys run them anywhere in the window while there is a
    // card, except Ctrl+C where the focused component has text selected
    // (its own copy); without a card they are not taken.
    bool KeyDown(TComponentId focused, TKey key, TRepeat repeat = TRepeat::No,
                 TSelected selected = TSelected::No);
    bool KeyUp(TComponentId focused, TKey key);
    // A key pressed in the card window (CardWindow.h): the actions' keys, and
    // Escape, which closes it. Tab, Space and Enter are its buttons' own, as
    // in any dialog: not taken.
    bool CardKeyDown(TKey key, TRepeat repeat = TRepeat::No);
    // An action the user asked for: from the results' context menu, the
    // card window's buttons or the page's. Nothing where it is not offered.
    void Command(TCommand command);
    // The keyboard focus came to a component, or left them all, whoever
    // moved it.
    void Focused(std::optional<TComponentId> component);

    // The model the front end shows.
    const TPickList& List(TComponentId list) const;
    TPicture PictureOf(TComponentId button) const;
    // A click's request is running: it waits for a box to close, or runs.
    bool Busy() const { return inClick_; }
    // Whether Tab reaches the component now.
    bool IsTabStop(TComponentId component) const;
    // What assistive technology is told of the component now (Reading.h), by
    // a platform whose readers do or do not read a plain label's description.
    TReading Reading(TComponentId component,
                     TLabelDescriptions descriptions = TLabelDescriptions::Read) const;
    // The card of the last calculation that showed results, until a reset
    // or a calculation without them; nullptr when there is none.
    const TCard* Card() const { return card_.get(); }
    // Whether an action does something now: any, while there is a card;
    // Share only where the desktop can share.
    bool Offers(TCommand command) const;
    // What a context menu on the component lists now: the desktop's
    // actions on a result (the two result labels and the BMI message) while
    // there is a card; nothing anywhere else or before.
    std::vector<TCommand> ContextMenu(TComponentId component) const;
    // The text an action copies: the results in reading order, each as an
    // announcement says it, a line each.
    std::string CopiedText() const;

    // What the results show, to be shown again as they were, neither
    // calculated nor announced anew: a page that goes and comes back
    // without its back/forward cache keeps them over its reload.
    struct TShownResults {
        std::string BmiMessage, DieDate, Explanation, TimeLeft;
        friend bool operator==(const TShownResults&, const TShownResults&) = default;
    };
    TShownResults Results() const;
    void ShowResults(const TShownResults& results);

private:
    // The handlers, in their declaration order, and their steps: only the
    // events above run them.
    void FormCreate();
    void imgBtnCalcMouseDown();
    void imgBtnCalcMouseUp();
    void imgBtnResetMouseDown();
    void imgBtnResetMouseUp();
    void imgBtnResetClick();
    void FormShow();
    void lblBmiMsgClick();
    TTask<> imgBtnCalcClick();
    void cmbYearChange();
    void lblHomePageClick();
    void lblAd1Click();
    void lblAd2Click();

    // The calculate request itself: imgBtnCalcClick around it shows its
    // card, or that it left none.
    TTask<> Calculate();
    // The card's actions (UFrmMainCard.cpp).
    TTask<> RunCommand(TCommand command);
    TTask<> CopyResult();
    TTask<> SavePicture();
    TTask<> PrintCard();
    TTask<> ShareCard();
    bool ActionKey(TKey key, TRepeat repeat);
    void MakeCardOf(const TDeathEstimate& estimate, double now);
    void DropCard();
    // Until the desktop says how an action ended.
    TWaitForValue<TActionResult> Ended(std::function<void(TDesktop::TEnded)> start);

    // Every list and entry back to its default, the results emptied.
    void ResetForm();

    // The entry's measurement; or its warning box, then its text selected and
    // the entry focused, and 0.
    TTask<double> ReadHeight();
    TTask<double> ReadWeight();
    // The height, then the weight only after a valid height, then the BMI
    // rounded to two decimals; 0 when an entry was rejected or the BMI rounds
    // to 0. Throws EOverflow.
    TTask<double> CalcBmi();
    void ShowBmiMessage(double bmi);
    // The results the calculation wrote, in reading order.
    std::vector<TComponentId> ResultsWritten() const;

    using THandler = void (TForm1::*)();
    using TRequest = TTask<> (TForm1::*)();
    struct TButton {
        TRequest Down, Up, Click;
    };

    void Start(TTask<> task);
    TTask<> Guarded(TTask<> action);
    // A handler that opens no box, run as a request.
    template <THandler Handler> TTask<> Request();
    TTask<> Clicked(TTask<> request);
    TTask<> Released(TButton handlers, bool click);
    TTask<> Pick(TComponentId list, int index);
    TWaitForCallback Warning(const std::string& text);
    TWaitForCallback Error(const std::string& text);
    void ShowPicture(TComponentId button, TComponentId source);
    void ShowCaption(TComponentId label, const std::string& caption);
    void ShowHintText(TComponentId label, const std::string& hint);
    // The keyboard and the focus, with KeyDown, KeyUp, Focused and
    // IsTabStop: Keyboard.cpp.
    void ShowHintOf(std::optional<TComponentId> label);
    void MoveFocus(TComponentId component);
    bool MoveTab(TComponentId from, bool forward);
    bool TakesEnter(TComponentId focused) const;
    bool Activate(TComponentId focused);
    TTask<double> ReadMeasure(TComponentId entry,
                              TMeasureResult (*check)(std::string_view, std::string_view));
    static const TButton* ButtonOf(TComponentId component);
    static TRequest LinkOf(TComponentId component);
    TClickTracker& Tracker(TComponentId component);
    TPickList* FindList(TComponentId list); // nullptr for a component that is no list

    TView& view_;
    TDesktop& desktop_;
    TBirthDateLists birthDate_;
    TPickList mind_, sex_, smoke_;
    std::array<TPicture, kComponentCount> pictures_{};
    std::array<TClickTracker, kComponentCount> clicks_{};
    std::array<bool, kComponentCount> offered_{};
    std::array<std::string, kComponentCount> captions_{};
    std::array<std::string, kComponentCount> hints_{};
    std::array<bool, kComponentCount> written_{}; // the results a calculation wrote
    std::optional<TComponentId> focused_;
    std::optional<TComponentId> hintShown_; // by the focus or a tap
    std::optional<TComponentId> spaceHeld_; // the button Space holds pressed
    bool inClick_ = false;
    bool tapped_ = false;               // the click's request came from a finger
    std::unique_ptr<const TCard> card_; // held by its address, which the view may keep
    std::vector<TTask<>> waiting_;      // events waiting for a box to close
    TLifetime lifetime_;                // gone first: a box closed as the form goes resumes nothing
};

} // namespace talvane
