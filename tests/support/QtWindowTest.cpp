#include "tests/support/QtWindowTest.h"

#include "qt/ClassicStyle.h"

#include <QApplication>

void TQtWindowTest::initTestCase() {
    QApplication::setStyle(new TClassicStyle);
    if (per_ == TWindowPer::Class) Open();
}

void TQtWindowTest::cleanupTestCase() {
    Close();
}

void TQtWindowTest::init() {
    if (per_ == TWindowPer::Function) Open();
}

void TQtWindowTest::cleanup() {
    if (per_ == TWindowPer::Function) Close();
}

void TQtWindowTest::Open() {
    fixture_ = std::make_unique<TFormFixture>();
    form_ = &fixture_->Create();
}

void TQtWindowTest::Close() {
    form_ = nullptr;
    fixture_.reset();
}
