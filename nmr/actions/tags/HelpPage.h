#pragma once

#include <QString>

// The help pages that ship inside the program. Opening one writes it to the user's cache folder
// and hands that file to the desktop's browser; nothing is fetched from outside.
namespace HelpPage {

// The file the page was written to; empty when it could not be written.
QString Write(const QString& name);
// Writes the page and opens it; false when either fails.
bool Open(const QString& name);

} // namespace HelpPage
