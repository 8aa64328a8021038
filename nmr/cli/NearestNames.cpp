/*
 * Ranks known names against a mistyped one. Both sides are case-folded. A name that contains the
 * typed text scores by its extra length. Any other name scores by edit distance and is dropped
 * beyond the allowance. The stable sort keeps equal scores in input order.
 */
#include "cli/NearestNames.h"

#include <algorithm>
#include <vector>

namespace {

// Levenshtein distance: insertions, deletions and substitutions of UTF-16 units.
qsizetype EditDistance(const QString& a, const QString& b)
{
    // Keeps a single row of the distance table and carries the upper-left cell in `diagonal`, so
    // memory grows with b alone.
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

QStringList NearestNames(const QString& typed, const QStringList& names, int most)
{
    struct Candidate {
        bool holdsTyped;
        qsizetype distance;
        qsizetype index;
    };
    const QString wanted = typed.toCaseFolded();
    // For example, "renme" has 5 units, and 5/3 is 1, so the allowance is 2; "rename" is 1 edit
    // away and qualifies.
    const qsizetype allowed = std::max<qsizetype>(2, wanted.size() / 3);
    std::vector<Candidate> candidates;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i].toCaseFolded();
        // Every name contains the empty text, so an empty typed name skips this test. Each name is
        // then scored by its own length, and only names of at most two units pass.
        if (!wanted.isEmpty() && name.contains(wanted))
            candidates.push_back({true, name.size() - wanted.size(), i});
        else if (const qsizetype distance = EditDistance(wanted, name); distance <= allowed)
            candidates.push_back({false, distance, i});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.holdsTyped != b.holdsTyped)
            return a.holdsTyped;
        return a.distance < b.distance;
    });
    QStringList nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest.size() >= most)
            break;
        nearest << names[candidate.index];
    }
    return nearest;
}
