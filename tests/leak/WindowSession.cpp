// One full window session for the leak check: start, calculate, reset,
// close, with the real clock and locale and recording boxes.
#include "tests/support/QtFakes.h"
#include "ui/ClassicStyle.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QTest>

using enum talvane::TComponentId;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new TClassicStyle);
    TRecordingWarningBox warnings;
    TRecordingErrorBox errors;
    TRecordingBrowser browser;
    const TQtClock clock;
    const TQtLocale locale;
    {
        TFormWindow form({warnings, errors, browser, clock, locale});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 2;
        form.Entry(txtHeight)->setText(QStringLiteral("175"));
        form.Entry(txtWeight)->setText(QStringLiteral("70"));
        QTest::mouseClick(form.Image(imgBtnCalc), Qt::LeftButton, {}, QPoint(10, 10));
        if (form.Label(lblDieDate)->Caption().isEmpty()) return 3;
        QTest::mouseClick(form.Image(imgBtnReset), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(form.Label(lblAd1), Qt::LeftButton, {}, QPoint(2, 2));
        form.close();
        QCoreApplication::processEvents();
    }
    return warnings.Texts.isEmpty() && errors.Messages.isEmpty() && browser.Opened.size() == 1 ? 0
                                                                                               : 4;
}
