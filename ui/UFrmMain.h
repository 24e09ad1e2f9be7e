// The one window, TForm1: its 34 components with the settings of the
// layout, and the handlers that tie them to the engine. A handler reads its
// controls, calls the engine and shows the outcome; the checks, the
// arithmetic and the result texts are the engine's. An error that a handler throws ends it and
// goes to the application's error box.
#pragma once

#include "engine/CalcRequest.h"
#include "engine/Calendar.h"
#include "engine/Measure.h"
#include "ui/Platform.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

class TForm1 : public QWidget, public talvane::TMeasureReader {
    Q_OBJECT

public:
    explicit TForm1(const TPlatform& platform, QWidget* parent = nullptr);

    // The components, in their declaration order.
    TImage* imgMain;
    TImage* imgBtnCalc;
    QComboBox* cmbYear;
    QComboBox* cmbMonth;
    QComboBox* cmbDay;
    QLineEdit* txtHeight;
    QLineEdit* txtWeight;
    QComboBox* cmbMind;
    QComboBox* cmbSmoke;
    QComboBox* cmbSex;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* lblDieDate;
    TLabel* lblTimeLeft;
    TImage* imgBtnReset;
    TLabel* lblBmiMsg;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* lblAd2;
    TLabel* lblAd1;
    TLabel* lblHomePage;
    TImage* img001; // gold "计算": imgBtnCalc pressed
    TImage* img002; // red "计算": imgBtnCalc released
    TImage* img003; // red "重置": imgBtnReset released
    TImage* img004; // gold "重置": imgBtnReset pressed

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
    // the entry focused, and 0. The request reads the weight only after a
    // valid height.
    double ReadHeight() override;
    double ReadWeight() override;
    void ShowBmiMessage(double bmi);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateComponents();
    void DescribeForAssistiveTechnology();
    void BindHandlers();
    void CenterOnScreen();
    // Runs a handler; what it throws is shown in the application's error box.
    void Run(void (TForm1::*handler)());
    double ReadMeasure(QLineEdit* entry, talvane::TMeasureResult (*check)(std::string_view, std::string_view));
    std::string Separator() const;
    void OpenPage(const char* host, const char* path);

    TPlatform platform_;
    talvane::TBirthDateLists birthDate_;
    bool shown_ = false;
    bool frameKnown_ = false;
};
