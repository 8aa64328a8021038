#pragma once

#include "actions/framework/PartExecute.h"

// Cuts count characters off the start of the part; a part shorter than count, or a negative
// count, stays as it is.
class CRemoveAtBeginningExecute : public CPartExecute {
public:
    CRemoveAtBeginningExecute(const ExecuteOptions& options, int count) : CPartExecute(options), count(count) {}

    int count;

protected:
    QString TransformPart(const QString& part) const override;
};
