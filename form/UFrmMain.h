// TForm1: everything the window does, without a toolkit. It owns the items
// and selections of the six lists, the picture buttons' pressed and released
// state and the handlers; a front end (View.h) builds the controls from the
// component table, forwards the user's actions to the event methods below,
// and shows what it is told. Selections made here never count as picks.
#pragma once

#include "engine/Calendar.h"
#include "engine/Measure.h"
#include "form/ClickTracker.h"
#include "form/Components.h"
#include "form/View.h"

#include <array>

namespace talvane {

class TForm1 {
public:
    // The view must outlive the form. Nothing is shown before FormCreate.
    explicit TForm1(TView& view);

    // Events, as a front end forwards them. Each is one safety net: an error
    // that a handler does not catch ends that handler and goes to the error box.
    void Created(); // the components exist: FormCreate
    void Showing(); // just before the window first becomes visible: FormShow
    void MouseDown(TComponentId component, TMouseButton button);
    // The second press of a double click, in place of its MouseDown.
    void MouseDoubleClick(TComponentId component, TMouseButton button);
    void MouseUp(TComponentId component, TMouseButton button, bool inside);
    // An assistive technology's press: a left click inside.
    void Press(TComponentId component);
    // The user picked the item at index in a list (by mouse, key or typing),
    // whether or not it was already selected.
    void Picked(TComponentId list, int index);

    // The model the front end shows.
    const TPickList& List(TComponentId list) const;
    TPicture PictureOf(TComponentId button) const;

    // The handlers, in their declaration order.
    void FormCreate();
    void imgBtnCalcMouseDown();
    void imgBtnCalcMouseUp();
    void imgBtnResetMouseDown();
    void imgBtnResetMouseUp();
    void imgBtnResetClick();
    void FormShow();
    void lblBmiMsgClick();
    void imgBtnCalcClick();
    void cmbYearChange();
    void lblHomePageClick();
    void lblAd1Click();
    void lblAd2Click();

    // Every list and entry back to its default, the results emptied.
    void ResetForm();

    // The entry's measurement; or its warning box, then its text selected and
    // the entry focused, and 0.
    double ReadHeight();
    double ReadWeight();
    // The height, then the weight only after a valid height, then the BMI
    // rounded to two decimals; 0 when an entry was rejected or the BMI rounds
    // to 0. Throws EOverflow.
    double CalcBmi();
    void ShowBmiMessage(double bmi);

private:
    using THandler = void (TForm1::*)();
    struct TButton {
        THandler Down, Up, Click;
    };

    template <class Action> void Run(Action action);
    void RunHandler(THandler handler);
    void RunClick(THandler handler);
    void ShowPicture(TComponentId button, TComponentId source);
    double ReadMeasure(TComponentId entry,
                       TMeasureResult (*check)(std::string_view, std::string_view));
    static const TButton* ButtonOf(TComponentId component);
    static THandler LinkOf(TComponentId component);
    TClickTracker& Tracker(TComponentId component);
    TPickList* FindList(TComponentId list); // nullptr for a component that is no list

    TView& view_;
    TBirthDateLists birthDate_;
    TPickList mind_, sex_, smoke_;
    std::array<TPicture, kComponentCount> pictures_{};
    std::array<TClickTracker, kComponentCount> clicks_{};
    bool inClick_ = false;
};

} // namespace talvane
