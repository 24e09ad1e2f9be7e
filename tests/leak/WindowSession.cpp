// One full window session for the leak check: start, calculate, reset,
// close, with the real clock and locale and recording boxes.
#include "../ui/Fakes.h"
#include "ui/ClassicStyle.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new TClassicStyle);
    TRecordingWarningBox warnings;
    TRecordingErrorBox errors;
    TRecordingBrowser browser;
    const talvane::TSystemClock clock;
    const TQtLocale locale;
    {
        TForm1 form({warnings, errors, browser, clock, locale});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 2;
        form.txtHeight->setText(QStringLiteral("175"));
        form.txtWeight->setText(QStringLiteral("70"));
        QTest::mouseClick(form.imgBtnCalc, Qt::LeftButton, {}, QPoint(10, 10));
        if (form.lblDieDate->Caption().isEmpty()) return 3;
        QTest::mouseClick(form.imgBtnReset, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(form.lblAd1, Qt::LeftButton, {}, QPoint(2, 2));
        form.close();
        QCoreApplication::processEvents();
    }
    return warnings.Texts.isEmpty() && errors.Messages.isEmpty() && browser.Opened.size() == 1 ? 0 : 4;
}
