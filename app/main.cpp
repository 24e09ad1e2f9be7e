// Start-up: the application object with the classic style and its error
// display, the clock, the locale and the browser, then the one window.
#include "app/TApplication.h"
#include "ui/ClassicStyle.h"
#include "ui/QtPlatform.h"
#include "ui/Pictures.h"
#include "ui/UFrmMain.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    QApplication::setStyle(new TClassicStyle);
    QApplication::setWindowIcon(ProgramIcon());

    TQtWarningBox warnings;
    TQtErrorBox errors(ApplicationTitle(QCoreApplication::applicationFilePath()));
    TQtBrowser browser;
    const talvane::TSystemClock clock;
    const TQtLocale locale;
    application.SetErrorBox(errors);

    TForm1 form({warnings, errors, browser, clock, locale});
    form.show();
    return application.exec();
}
