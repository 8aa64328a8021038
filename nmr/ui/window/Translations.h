#pragma once

#include <QString>
#include <QStringList>

// The window's texts in the desktop's language: Qt translation files compiled into the library
// (":/translations/nomora_<language>.qm", made from translations/nomora_<language>.ts).
namespace Translations {

// The languages shipped, as "de", "fr", ...
QStringList Shipped();
// The first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is shipped;
// empty when none is, and the window stays English.
QString ChosenLanguage(const QStringList& desktopLanguages);
// Installs the translation of language (ours and Qt's own for its standard buttons and dialogs)
// on the application; an empty or unknown language installs nothing. Returns whether ours loaded.
bool Install(const QString& language);
// Install(ChosenLanguage(the desktop's languages)).
void InstallForDesktop();

} // namespace Translations
