/*
 * Maps text through Qt's per-code-point case tables while keeping every UTF-16 length.
 * MapCodePoints walks the text and decodes each well-formed surrogate pair. It writes a mapping
 * back only when the mapping needs as many units as the original. ToUpper, ToLower and
 * ToSentenceCase build on it, and the unit and class helpers wrap QChar directly.
 */
#include "actions/text/CaseMapping.h"

namespace CaseMapping {

namespace {

template <class Map>
QString MapCodePoints(const QString& text, Map map)
{
    QString result = text;
    const qsizetype n = result.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar unit = result.at(i);
        if (unit.isHighSurrogate() && i + 1 < n && result.at(i + 1).isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(unit, result.at(i + 1)));
            // A pair is rewritten only if its mapping still needs two units; otherwise both halves
            // are kept as they were.
            if (QChar::requiresSurrogates(mapped)) {
                result[i] = QChar(QChar::highSurrogate(mapped));
                result[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else if (!unit.isSurrogate()) {
            const char32_t mapped = map(unit.unicode());
            if (!QChar::requiresSurrogates(mapped))
                result[i] = QChar(static_cast<char16_t>(mapped));
        }
    }
    return result;
}

char32_t Upper(char32_t c) { return QChar::toUpper(c); }
char32_t Lower(char32_t c) { return QChar::toLower(c); }

} // namespace

QString ToUpper(const QString& text)
{
    return MapCodePoints(text, Upper);
}

QString ToLower(const QString& text)
{
    return MapCodePoints(text, Lower);
}

QString ToSentenceCase(const QString& text)
{
    QString result = ToLower(text);
    if (result.isEmpty())
        return result;
    // A leading surrogate pair is upper-cased whole: firstLength is 2, not 1.
    const qsizetype firstLength = result.at(0).isHighSurrogate() && result.size() > 1 ? 2 : 1;
    return ToUpper(result.left(firstLength)) + result.mid(firstLength);
}

QChar UpperUnit(QChar unit)
{
    return unit.isSurrogate() ? unit : unit.toUpper();
}

QChar LowerUnit(QChar unit)
{
    return unit.isSurrogate() ? unit : unit.toLower();
}

bool IsLetter(QChar unit)
{
    return unit.isLetter();
}

bool IsSpace(QChar unit)
{
    return unit.isSpace();
}

bool IsPunctuation(QChar unit)
{
    return unit.isPunct() || unit.isSymbol();
}

} // namespace CaseMapping
