#pragma once

#include <QString>

// The manual page of "Rename from file list", which its "?" button opens in the browser. The page
// ships inside the library and is written to the user's cache folder when it is first asked for.
namespace ListFileManual {

// Where the page is written: $XDG_CACHE_HOME (default ~/.cache)/Tavrin/Nomora/help/.
QString PagePath();
// Writes the page (again, so it follows the program's version); 0 or errno.
int WritePage();

} // namespace ListFileManual
