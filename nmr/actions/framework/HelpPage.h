#pragma once

#include <QByteArray>
#include <QString>

// The manual pages behind the panels' "?" buttons ship inside the library; a page is written to the
// user's cache folder when it is asked for, and the browser opens that file. Nothing is fetched.
namespace HelpPage {

// $XDG_CACHE_HOME (default ~/.cache)/Tavrin/Nomora/help/ followed by the file name.
QString Path(const QString& fileName);
// Writes the page (again, so it follows the program's version); 0 or errno.
int Write(const QString& fileName, const QByteArray& content);

} // namespace HelpPage
