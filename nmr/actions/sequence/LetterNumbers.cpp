/*
 * Converts between numbers and base-26 letter texts. ToLetters builds the digits least significant
 * first by prepending them, LettersToNumber folds letters back into a value, and FormatLetters
 * pads and cases the result of ToLetters.
 */
#include "actions/sequence/LetterNumbers.h"

#include "actions/sequence/NumberText.h"

#include <limits>

namespace LetterNumbers {

namespace {

bool IsLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

QString ToLetters(qint64 value)
{
    // Negative values become 0, which the do-while still writes as one 'a'.
    quint64 rest = value < 0 ? 0 : quint64(value);
    QString letters;
    do {
        letters.prepend(QChar(u'a' + int(rest % 26)));
        rest /= 26;
    } while (rest != 0);
    return letters;
}

int LettersToNumber(QStringView text)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (QChar c : text) {
        if (!IsLetter(c))
            continue;
        // The value is clamped at each step so value*26 stays in 64 bits; "cb" gives 2*26+1 = 53.
        value = std::min(value * 26 + (c.unicode() - u'a'), limit);
    }
    return static_cast<int>(value);
}

QString FormatLetters(qint64 value, int padding, bool uppercase)
{
    QString letters = ToLetters(value);
    const int width = qBound(0, padding, NumberText::MaxPadding);
    if (letters.size() < width)
        letters.prepend(QString(width - letters.size(), u'a'));
    return uppercase ? letters.toUpper() : letters;
}

QString KeepLetters(QStringView text)
{
    QString kept;
    for (QChar c : text)
        if (IsLetter(c))
            kept += c;
    return kept;
}

} // namespace LetterNumbers
