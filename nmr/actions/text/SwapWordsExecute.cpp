/*
 * Reverses the word order by prepending each word as its start is reached.
 */
#include "actions/text/SwapWordsExecute.h"

#include "actions/text/CaseMapping.h"

QString CSwapWordsExecute::TransformPart(const QString& part) const
{
    QString result;
    bool afterSpace = true;
    const qsizetype n = part.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A blank after a blank starts an empty word: "a  b" yields a, empty, b, rebuilt as "b
        // a".
        if (afterSpace) {
            qsizetype end = i;
            while (end < n && !CaseMapping::IsSpace(part.at(end)))
                ++end;
            if (!result.isEmpty())
                result.prepend(QLatin1Char(' '));
            result.prepend(part.mid(i, end - i));
        }
        afterSpace = CaseMapping::IsSpace(part.at(i));
    }
    return result;
}
