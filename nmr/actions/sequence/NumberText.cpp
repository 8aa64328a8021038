/*
 * Reads and writes the numbers of the sequence actions. Padding is clamped to 0..MaxPadding,
 * signed values are padded after their sign, digit runs are valued within a safe length, and sums
 * are held at the 64-bit ends.
 */
#include "actions/sequence/NumberText.h"

#include "actions/text/TextPosition.h"

#include <limits>

namespace NumberText {

int ReadPadding(const QString& text)
{
    return qBound(0, TextPosition::ReadNumber(text), MaxPadding);
}

QString FormatSequenceNumber(qint64 value, int padding)
{
    // The magnitude as unsigned so that the most negative value has one too.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    const int width = qBound(0, padding, MaxPadding);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return value < 0 ? u'-' + digits : digits;
}

std::optional<qint64> DigitRunValue(QStringView run)
{
    qsizetype first = 0;
    // Leading zeros are skipped before the 18-digit check, so "0000000000000000000042" still has
    // the value 42.
    while (first < run.size() && run[first].digitValue() == 0)
        ++first;
    if (run.isEmpty() || run.size() - first > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = first; i < run.size(); ++i) {
        const int digit = run[i].digitValue();
        if (digit < 0 || digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

qint64 SaturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // On overflow, b's sign gives the direction: a positive b can only overflow upward, and b == 0
    // never overflows.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace NumberText
