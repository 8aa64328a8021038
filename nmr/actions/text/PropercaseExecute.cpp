/*
 * Lowers the part, then takes each character at the start or after a delimiter from a fully
 * upper-cased copy. Types outside 0 to 2 return the lowered text unchanged.
 */
#include "actions/text/PropercaseExecute.h"

#include "actions/text/CaseMapping.h"

QString CPropercaseExecute::TransformPart(const QString& part) const
{
    QString result = CaseMapping::ToLower(part);
    if (properType < 0 || properType > 2)
        return result;
    // The types of the lowered text; an upper-cased character keeps its class.
    const QString lowered = result;
    const QString upper = CaseMapping::ToUpper(lowered);
    bool afterDelimiter = true;
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        if (afterDelimiter)
            result[i] = upper.at(i);
        const QChar c = lowered.at(i);
        // Under type 2 an apostrophe clears the flag, so "o'neil jr" gives "O'neil Jr"; type 1
        // treats it as punctuation and gives "O'Neil Jr".
        if (properType == 2 && c == QLatin1Char('\''))
            afterDelimiter = false;
        else if (properType == 0)
            afterDelimiter = CaseMapping::IsSpace(c);
        else
            afterDelimiter = CaseMapping::IsSpace(c) || CaseMapping::IsPunctuation(c);
    }
    return result;
}
