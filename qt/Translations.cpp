/*
 * Loads Qt's own texts into a translator that belongs to owner, and deletes it at once when no
 * file for the locale is found.
 */
#include "qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallToolkitTranslations(QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
