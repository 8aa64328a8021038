#include "actions/text/ReplaceCharactersExecute.h"

#include "actions/text/AsciiFold.h"
#include "actions/text/CodePoints.h"

QString CReplaceCharactersExecute::TransformPart(const QString& part) const
{
    // Whole characters: an emoji is matched as one, and a row never matches half of another
    // emoji that shares a surrogate with it.
    std::array<QSet<char32_t>, 3> characters;
    for (std::size_t k = 0; k < rows.size(); ++k)
        characters[k] = CodePoints::SetOf(FoldAsciiIf(rows[k].characters, rows[k].ignoreCase));
    QString result;
    result.reserve(part.size());
    CodePoints::ForEach(part, [&](char32_t c, QStringView units) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (characters[k].contains(rows[k].ignoreCase ? FoldAscii(c) : c)) {
                result += rows[k].replacement;
                return;
            }
        }
        result += units;
    });
    return result;
}
