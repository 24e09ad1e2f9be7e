// Qt's own texts (the boxes' buttons, the entries' context menu) in the
// user's language, from the translations installed with Qt. The program's
// own texts are Chinese whatever the locale and are not translated.
#pragma once

class QObject;

// Installs the translation of Qt's texts for the system locale, where one
// is installed; in the C locale, or without one, Qt's texts stay English.
void InstallToolkitTranslations(QObject* owner);
