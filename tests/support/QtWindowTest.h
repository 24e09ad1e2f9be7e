// The base of a Qt Test class on the Qt window: the classic style, and a
// window on the recording desktop made afresh for each test function or,
// for tests that only look, once for the whole class. A class that adds to
// initTestCase, init or cleanup calls these first.
#pragma once

#include "tests/support/QtWindowFixture.h"

#include <QObject>
#include <memory>

class TQtWindowTest : public QObject {
    Q_OBJECT

public:
    enum class TWindowPer { Function, Class };
    explicit TQtWindowTest(TWindowPer per = TWindowPer::Function) : per_(per) {}

protected:
    talvane::TRecordingDesktop& Desktop() { return fixture_->Desktop; }

    TFormWindow* form_ = nullptr;

protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    void Open();
    void Close();

    const TWindowPer per_;
    std::unique_ptr<TFormFixture> fixture_;
};
