#include "platform/TerminalText.h"

namespace Platform {

namespace {

bool IsControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

} // namespace

QString TerminalText(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !IsControl(text[first].unicode()))
        ++first;
    if (first == text.size())
        return text; // the common case: nothing to escape, no copy
    QString shown = text.first(first);
    shown.reserve(text.size() + 8);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (!IsControl(unit)) {
            shown += QChar(unit);
            continue;
        }
        switch (unit) {
        case u'\n': shown += QLatin1String("\\n"); break;
        case u'\t': shown += QLatin1String("\\t"); break;
        case u'\r': shown += QLatin1String("\\r"); break;
        default:
            shown += QLatin1String("\\x") + QString::number(unit, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        }
    }
    return shown;
}

} // namespace Platform
