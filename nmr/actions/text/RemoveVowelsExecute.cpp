/*
 * Deletes vowels by looking up each UTF-16 unit in a fixed string that the constructor builds
 * once.
 */
#include "actions/text/RemoveVowelsExecute.h"

#include "actions/text/CaseMapping.h"

CRemoveVowelsExecute::CRemoveVowelsExecute(const ExecuteOptions& options) : CPartExecute(options)
{
    const QString lower = QStringLiteral("aeiou\u00F6\u00E9\u00E4\u00E0\u00FC\u00E8\u00EB\u00EA\u00E2\u00F4\u00FB"
                                         "\u00EE\u00E3\u00F5\u00E1\u00F3\u00F2\u00EF\u00EC\u00ED\u00E5\u00E6");
    // Upper-casing the lower-case list adds the capital forms, so one contains() call finds both
    // cases.
    vowels = lower + CaseMapping::ToUpper(lower);
}

QString CRemoveVowelsExecute::TransformPart(const QString& part) const
{
    // Every vowel is a single unit; a surrogate is never one.
    QString result;
    result.reserve(part.size());
    for (QChar unit : part)
        if (!vowels.contains(unit))
            result += unit;
    return result;
}
