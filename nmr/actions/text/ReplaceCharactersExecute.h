#pragma once

#include "actions/framework/PartExecute.h"

#include <array>

// Single characters (code points, so an emoji is one) mapped to replacement texts; of the three
// rows the first that holds a character decides its replacement.
class CReplaceCharactersExecute : public CPartExecute {
public:
    struct Row {
        QString characters;
        QString replacement;
        int ignoreCase = 0;
    };
    using Rows = std::array<Row, 3>;

    CReplaceCharactersExecute(const ExecuteOptions& options, const Rows& rows)
        : CPartExecute(options), rows(rows) {}

protected:
    QString TransformPart(const QString& part) const override;

private:
    Rows rows;
};
