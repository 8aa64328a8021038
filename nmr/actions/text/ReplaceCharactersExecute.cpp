#include "actions/text/ReplaceCharactersExecute.h"

#include "actions/text/AsciiFold.h"

QString CReplaceCharactersExecute::TransformPart(const QString& part) const
{
    // Each row compares its own folding of the part with its own folding of its characters.
    std::array<QString, 3> folded;
    std::array<QString, 3> characters;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        folded[k] = FoldAsciiIf(part, rows[k].ignoreCase);
        characters[k] = FoldAsciiIf(rows[k].characters, rows[k].ignoreCase);
    }
    QString result;
    result.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        bool replaced = false;
        for (std::size_t k = 0; k < rows.size() && !replaced; ++k) {
            if (!characters[k].isEmpty() && characters[k].contains(folded[k].at(i))) {
                result += rows[k].replacement;
                replaced = true;
            }
        }
        if (!replaced)
            result += part.at(i);
    }
    return result;
}
