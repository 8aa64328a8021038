#include "actions/text/RemoveCharactersExecute.h"

#include "actions/text/CaseMapping.h"

#include <QStringView>

namespace {

// The code points of text; a lone surrogate stands for itself.
template <class Visit>
void ForEachCodePoint(QStringView text, Visit visit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text.at(i + 1)), text.mid(i, 2));
            ++i;
        } else {
            visit(char32_t(unit.unicode()), text.mid(i, 1));
        }
    }
}

void AddAll(QSet<char32_t>& set, const QString& text)
{
    ForEachCodePoint(text, [&set](char32_t c, QStringView) { set.insert(c); });
}

} // namespace

CRemoveCharactersExecute::CRemoveCharactersExecute(const ExecuteOptions& options,
                                                   const std::array<QString, 4>& characters,
                                                   const std::array<int, 4>& ignoreCase)
    : CPartExecute(options)
{
    for (std::size_t row = 0; row < characters.size(); ++row) {
        if (ignoreCase[row] == 0) {
            AddAll(exact, characters[row]);
        } else {
            // Mapping one code point to one, the mapped text lines up with the row.
            AddAll(upper, CaseMapping::ToUpper(characters[row]));
            AddAll(lower, CaseMapping::ToLower(characters[row]));
        }
    }
}

QString CRemoveCharactersExecute::TransformPart(const QString& part) const
{
    QString result;
    result.reserve(part.size());
    ForEachCodePoint(part, [&](char32_t c, QStringView units) {
        if (!exact.contains(c) && !upper.contains(c) && !lower.contains(c))
            result += units;
    });
    return result;
}
