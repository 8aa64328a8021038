#pragma once

#include "actions/framework/PartExecute.h"

#include <QSet>
#include <array>

// Deletes every character of the part that one of four rows lists: a row without "Ignore case"
// lists its characters exactly, a row with it their upper- and lower-case forms. Characters are
// code points, so a row holding an emoji removes that emoji and never half of another.
class CRemoveCharactersExecute : public CPartExecute {
public:
    CRemoveCharactersExecute(const ExecuteOptions& options, const std::array<QString, 4>& characters,
                             const std::array<int, 4>& ignoreCase);

    QSet<char32_t> exact;
    QSet<char32_t> upper;
    QSet<char32_t> lower;

protected:
    QString TransformPart(const QString& part) const override;
};
