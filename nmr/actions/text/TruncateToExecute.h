#pragma once

#include "actions/framework/PartExecute.h"

// The first keepCount characters (UTF-16 units, never half a character) of the part; a part no
// longer than that stays as it is.
class CTruncateToExecute : public CPartExecute {
public:
    CTruncateToExecute(const ExecuteOptions& options, int keepCount) : CPartExecute(options), keepCount(keepCount) {}

    int keepCount;

protected:
    QString TransformPart(const QString& part) const override;
};
