#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

// Whole characters of a text: a surrogate pair is one code point; a lone surrogate stands for
// itself. The character actions compare and replace these, never the halves of a pair.
namespace CodePoints {

// Calls visit(codePoint, units) for each character, units being its one or two UTF-16 units.
template <class Visit>
void ForEach(QStringView text, Visit visit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text.at(i + 1)), text.mid(i, 2));
            ++i;
        } else {
            visit(char32_t(unit.unicode()), text.mid(i, 1));
        }
    }
}

inline void AddAll(QSet<char32_t>& set, QStringView text)
{
    ForEach(text, [&set](char32_t c, QStringView) { set.insert(c); });
}

inline QSet<char32_t> SetOf(QStringView text)
{
    QSet<char32_t> set;
    AddAll(set, text);
    return set;
}

} // namespace CodePoints
