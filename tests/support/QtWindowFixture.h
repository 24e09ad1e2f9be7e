// The Qt window on the recording desktop, and the user's simplest actions,
// for the tests of the Qt window.
#pragma once

#include "qt/FormWindow.h"
#include "tests/support/RecordingDesktop.h"

#include <QComboBox>
#include <QTest>
#include <memory>

// A click with the given button inside a control.
inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, {}, QPoint(10, 10));
}

// A pick by the user: the list shows the item and reports the pick.
inline void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A window on the recording desktop, whose clock reads 2025-01-01
// 12:00:00.000 unless a test sets it before Create().
struct TFormFixture {
    talvane::TRecordingDesktop Desktop;
    std::unique_ptr<TFormWindow> Form;

    TFormWindow& Create() {
        Form = std::make_unique<TFormWindow>(Desktop);
        return *Form;
    }
};
