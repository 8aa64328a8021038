/*
 * Escapes text for a terminal by scanning to the first unit that needs escaping, and returns the
 * text untouched if none does. From there it rebuilds the text: named escapes for LF, tab and CR,
 * and hex escapes for other controls and for escaped name bytes. A backslash is doubled only where
 * it would otherwise read as an escape.
 */
#include "platform/TerminalText.h"

#include "platform/FileNames.h"

namespace Platform {

namespace {

bool IsControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

bool NeedsEscape(char16_t unit)
{
    return IsControl(unit) || IsEscapedByte(unit) || unit == u'\\';
}

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether a backslash at i would be read together with what is printed after it as an escape.
bool BackslashReadsAsEscape(const QString& text, qsizetype i)
{
    if (i + 1 >= text.size())
        return false;
    const QChar next = text[i + 1];
    if (next == u'\\' || next == u'n' || next == u't' || next == u'r' || NeedsEscape(next.unicode()))
        return true;
    // A literal backslash before x41 is doubled, since printed alone it would read back as the
    // byte 0x41.
    return next == u'x' && i + 3 < text.size() && IsHexDigit(text[i + 2]) && IsHexDigit(text[i + 3]);
}

} // namespace

QString HexEscape(char16_t value)
{
    return QLatin1String("\\x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString TerminalText(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !NeedsEscape(text[first].unicode()))
        ++first;
    if (first == text.size())
        return text; // the common case: nothing to escape, no copy
    QString shown = text.first(first);
    shown.reserve(text.size() + 8);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\\') {
            shown += BackslashReadsAsEscape(text, i) ? QLatin1String("\\\\") : QLatin1String("\\");
            continue;
        }
        if (!NeedsEscape(unit)) {
            shown += QChar(unit);
            continue;
        }
        switch (unit) {
        case u'\n': shown += QLatin1String("\\n"); break;
        case u'\t': shown += QLatin1String("\\t"); break;
        case u'\r': shown += QLatin1String("\\r"); break;
        // An escaped name byte prints as its byte, so U+DC9F becomes \x9F; ESC, U+001B, becomes
        // \x1B.
        default: shown += HexEscape(IsEscapedByte(unit) ? unit - 0xDC00 : unit);
        }
    }
    return shown;
}

} // namespace Platform
