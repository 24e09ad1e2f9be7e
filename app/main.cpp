// Start-up: the application object with the classic style and its error
// display, the clock, the locale and the browser, then the one window.
#include "app/TApplication.h"
#include "ui/ClassicStyle.h"
#include "ui/Fonts.h"
#include "ui/QtPlatform.h"
#include "ui/UFrmMain.h"

int main(int, char* argv[]) {
    // The program reads no argument, not even the toolkit's own (-style, -reverse …).
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    TApplication application(argumentCount, arguments);
    QApplication::setStyle(new TClassicStyle);
    // The boxes and tooltips in 宋体 at 12 pixels (9 points), the interface
    // font of a Simplified Chinese desktop; no other face is then loaded.
    QApplication::setFont(SongFont(12));

    TQtWarningBox warnings;
    TQtErrorBox errors(ApplicationTitle(QCoreApplication::applicationFilePath()));
    TQtBrowser browser;
    const talvane::TSystemClock clock;
    const TQtLocale locale;
    application.SetErrorBox(errors);

    try {
        TForm1 form({warnings, errors, browser, clock, locale});
        QApplication::setWindowIcon(form.windowIcon()); // the same icon, decoded once
        form.show();
        return application.exec();
    } catch (const std::exception& error) { // a picture that does not decode
        errors.Show(QString::fromUtf8(error.what()));
        return 1;
    }
}
