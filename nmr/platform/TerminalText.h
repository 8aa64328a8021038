#pragma once

#include <QString>

namespace Platform {

// Text as it may go to a terminal. A file name or a droplet's value printed as it is can drive
// the terminal (ESC starts a control sequence, BEL rings, CR returns to the start of the line and
// hides what went before) or split a one-line record (LF). Every control character, U+0000 to
// U+001F, U+007F and U+0080 to U+009F, prints as \xNN (two upper-case hex digits), except LF, tab
// and CR, which print as \n, \t and \r. A byte of a name that is not UTF-8 (carried as U+DC80 +
// byte) prints as \xNN as well. A backslash prints as \\ only where what follows it would read as
// one of these escapes (x and two hex digits, n, t, r, or another backslash); everywhere else it
// stays as it is, so the common name prints unchanged and every printed name reads back one way.
QString TerminalText(const QString& text);

// One escaped value as these texts show it: \x and two upper-case hex digits.
QString HexEscape(char16_t value);

} // namespace Platform
