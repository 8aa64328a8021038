#pragma once

#include <QString>

namespace Platform {

// Text as it may go to a terminal. A file name or a droplet's value printed as it is can drive
// the terminal (ESC starts a control sequence, BEL rings, CR returns to the start of the line and
// hides what went before) or split a one-line record (LF). Every control character, U+0000 to
// U+001F, U+007F and U+0080 to U+009F, prints as \xNN (two upper-case hex digits), except LF, tab
// and CR, which print as \n, \t and \r. Everything else, a backslash included, stays as it is: the
// result is for reading, it is not meant to be turned back into the name.
QString TerminalText(const QString& text);

} // namespace Platform
