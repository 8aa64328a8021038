/*
 * Builds three code-point sets from the four rows at construction. TransformPart then copies the
 * part one code point at a time, dropping any code point found in a set.
 */
#include "actions/text/RemoveCharactersExecute.h"

#include "actions/text/CaseMapping.h"
#include "actions/text/CodePoints.h"

using CodePoints::AddAll;

CRemoveCharactersExecute::CRemoveCharactersExecute(const ExecuteOptions& options,
                                                   const std::array<QString, 4>& characters,
                                                   const std::array<int, 4>& ignoreCase)
    : CPartExecute(options)
{
    for (std::size_t row = 0; row < characters.size(); ++row) {
        // Zero means the box is unchecked, and any other value counts as checked.
        if (ignoreCase[row] == 0) {
            AddAll(exact, characters[row]);
        } else {
            // Mapping one code point to one, the mapped text lines up with the row.
            AddAll(upper, CaseMapping::ToUpper(characters[row]));
            // Both case forms are added, so a row with "Ignore case" matches a character in either
            // case, whichever case was typed.
            AddAll(lower, CaseMapping::ToLower(characters[row]));
        }
    }
}

QString CRemoveCharactersExecute::TransformPart(const QString& part) const
{
    QString result;
    result.reserve(part.size());
    // Each code point arrives together with its UTF-16 units, so a surrogate pair is kept or
    // dropped as a whole.
    CodePoints::ForEach(part, [&](char32_t c, QStringView units) {
        if (!exact.contains(c) && !upper.contains(c) && !lower.contains(c))
            result += units;
    });
    return result;
}
