// One full window session for the leak check: start, calculate, the card
// window shown, reset, close, on the recording desktop.
#include "qt/CardWindow.h"
#include "qt/ClassicStyle.h"
#include "tests/support/QtWindowFixture.h"

#include <QApplication>
#include <QTest>

using enum talvane::TComponentId;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new TClassicStyle);
    TFormFixture fixture;
    {
        TFormWindow& form = fixture.Create();
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 2;
        form.Entry(txtHeight)->SetWholeText(QStringLiteral("175"));
        form.Entry(txtWeight)->SetWholeText(QStringLiteral("70"));
        QTest::mouseClick(form.Image(imgBtnCalc), Qt::LeftButton, {}, QPoint(10, 10));
        if (form.Label(lblDieDate)->Caption().isEmpty()) return 3;
        form.OpenCardWindow(*form.Form().Card()); // painted, then closed by the reset
        form.CardWindow()->repaint();
        QTest::mouseClick(form.Image(imgBtnReset), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(form.Label(lblAd1), Qt::LeftButton, {}, QPoint(2, 2));
        form.close();
        fixture.Form.reset();
        QCoreApplication::processEvents();
    }
    const talvane::TRecordingDesktop& desktop = fixture.Desktop;
    return desktop.Warnings.empty() && desktop.Errors.empty() && desktop.Addresses.size() == 1 ? 0
                                                                                               : 4;
}
