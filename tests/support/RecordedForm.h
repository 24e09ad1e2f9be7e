// The form on a recording view and desktop that log into one log, so that
// a test sees the order of the calls across them, and the user's simplest
// actions, forwarded as a front end forwards them.
#pragma once

#include "form/UFrmMain.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/RecordingView.h"

#include <string>

namespace talvane {

struct TRecordedForm {
    TCallLog log;
    TRecordingView view{log};
    TRecordingDesktop desktop{log};
    TForm1 form{view, desktop};

    // The window as the user first sees it; the log starts after it.
    void Open() {
        form.Created();
        form.Showing();
        log.Calls.clear();
    }

    // The list shows the pick, then reports it.
    void Pick(TComponentId list, int index) {
        view.ShowPick(list, index);
        form.Picked(list, index);
    }

    void Click(TComponentId component, TMouseButton button = TMouseButton::Left) {
        form.MouseDown(component, button);
        form.MouseUp(component, button, true);
    }

    void Calculate(const std::string& height, const std::string& weight) {
        view.Type(TComponentId::txtHeight, height);
        view.Type(TComponentId::txtWeight, weight);
        Click(TComponentId::imgBtnCalc);
    }
};

} // namespace talvane
