/*
 * Title-cases one part of a name for CTitleCaseExecute2. A single pass over the UTF-16 units
 * upper-cases each letter that opens a word and, with forceLower, lower-cases the other letters.
 * wordMode decides which non-letters open a new word.
 */
#include "actions/text/TitleCaseExecute2.h"

#include "actions/text/CaseMapping.h"

namespace {

bool IsWordDelimiter(QChar c)
{
    switch (c.unicode()) {
    case ' ': case '!': case '"': case '\'': case '(': case ')': case ',': case '-':
    case '.': case '/': case ':': case ';': case '?': case '[': case ']': case '_':
        return true;
    default:
        return false;
    }
}

} // namespace

QString CTitleCaseExecute2::TransformPart(const QString& part) const
{
    QString result = part;
    // Starts true so that the part's first letter is capitalised; each letter clears it.
    bool wordStart = true;
    for (QChar& c : result) {
        if (CaseMapping::IsLetter(c)) {
            if (wordStart)
                c = CaseMapping::UpperUnit(c);
            else if (forceLower)
                c = CaseMapping::LowerUnit(c);
            wordStart = false;
        } else if (wordMode == 1) {
            wordStart = true;
        } else if (wordMode == 2) {
            // A non-letter that is no delimiter also clears a pending start: in mode 2 "2nd" stays
            // "2nd", while mode 0 passes the start on and gives "2Nd".
            wordStart = IsWordDelimiter(c);
        } else if (c == QLatin1Char(' ')) {
            // Mode 0 (and any other): other non-letters pass a pending word start on.
            wordStart = true;
        }
    }
    return result;
}
