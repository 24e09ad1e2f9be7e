// Start-up of the Qt build: the application object with the classic style,
// the desktop's services, then the one window. The form catches what its
// handlers throw; only a failure to build the window is shown from here.
#include "form/ApplicationTexts.h"
#include "form/Boxes.h"
#include "qt/ClassicStyle.h"
#include "qt/Fonts.h"
#include "qt/FormWindow.h"
#include "qt/QtDesktop.h"
#include "qt/Translations.h"

#include <QApplication>

int main(int, char* argv[]) {
    // The program reads no argument, not even the toolkit's own (-style, -reverse …).
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argumentCount, arguments);
    InstallToolkitTranslations(&application);
    QApplication::setStyle(new TClassicStyle);

    TQtDesktop desktop(QString::fromStdString(
        talvane::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())));
    try {
        // Built while the application's font is the controls' own, so that
        // no widget loads a face at a size nothing shows; then the boxes'
        // and hints' font, which loads no other face.
        QApplication::setFont(
            ProgramFont(talvane::Component(talvane::TComponentId::txtHeight).Font));
        TFormWindow window(desktop);
        QApplication::setFont(ProgramFont(talvane::kBoxFont));
        desktop.SetOwner(&window);
        QApplication::setWindowIcon(window.windowIcon()); // the same icon, decoded once
        window.show();
        return application.exec();
    } catch (const std::exception& error) { // a picture missing or not decoding
        QApplication::setFont(ProgramFont(talvane::kBoxFont));
        desktop.ShowError(talvane::ErrorBoxText(error.what()), [] {});
        return 1;
    }
}
