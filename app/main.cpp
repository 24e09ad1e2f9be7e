// Start-up of the Qt build: the application object with the classic style,
// the desktop services, then the one window. The form catches what its
// handlers throw; only a failure to build the window is shown from here.
#include "form/ApplicationTexts.h"
#include "ui/ClassicStyle.h"
#include "ui/Fonts.h"
#include "ui/FormWindow.h"
#include "ui/QtPlatform.h"
#include "ui/Translations.h"

#include <QApplication>

int main(int, char* argv[]) {
    // The program reads no argument, not even the toolkit's own (-style, -reverse …).
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argumentCount, arguments);
    InstallToolkitTranslations(&application);
    QApplication::setStyle(new TClassicStyle);
    // The boxes and tooltips in 宋体 at 12 pixels (9 points), the interface
    // font of a Simplified Chinese desktop; no other face is then loaded.
    QApplication::setFont(SongFont(12));

    TQtWarningBox warnings;
    TQtErrorBox errors(QString::fromStdString(
        talvane::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())));
    TQtBrowser browser;
    const TQtClock clock;
    const TQtLocale locale;

    try {
        TFormWindow window({warnings, errors, browser, clock, locale});
        QApplication::setWindowIcon(window.windowIcon()); // the same icon, decoded once
        window.show();
        return application.exec();
    } catch (const std::exception& error) { // a picture missing or not decoding
        errors.Show(QString::fromStdString(talvane::ErrorBoxText(error.what())));
        return 1;
    }
}
