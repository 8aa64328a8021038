/*
 * Adds the separator only where a lower-case letter is followed by an upper-case one. With "-",
 * "myHTMLFile" gives "my-HTMLFile": no break comes inside the run of capitals.
 */
#include "actions/text/ExpandCamelCaseExecute.h"

QString CExpandCamelCaseExecute::TransformPart(const QString& part) const
{
    QString result;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (i > 0 && part.at(i - 1).isLower() && part.at(i).isUpper())
            result += separator;
        result += part.at(i);
    }
    return result;
}
