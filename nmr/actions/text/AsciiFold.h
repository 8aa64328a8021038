#pragma once

#include <QString>

// "Ignore case" of the replace actions: only the 26 ASCII letters fold to upper case; every
// other character, accented letters included, must match exactly whatever the locale.
inline QString FoldAscii(const QString& text)
{
    QString folded = text;
    for (QChar& unit : folded)
        if (unit >= u'a' && unit <= u'z')
            unit = QChar(unit.unicode() - (u'a' - u'A'));
    return folded;
}

inline QString FoldAsciiIf(const QString& text, int fold)
{
    return fold ? FoldAscii(text) : text;
}

inline char32_t FoldAscii(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}
