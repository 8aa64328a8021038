#pragma once

#include <QString>

// Every text a person reads passes through Tr, with its English text as the key of Qt's
// translation files (context "Nomora", translations/nomora_<language>.ts). The window installs the
// translation of the desktop's language (Translations::Install); the command line installs none,
// so what scripts read stays English.
QString Tr(const char* english);
// For English texts that come from a table (action and category names): shown translated,
// stored and compared in English. Mark the table's literals with QT_TRANSLATE_NOOP("Nomora", ...).
QString Tr(const QString& english);
