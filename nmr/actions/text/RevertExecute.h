#pragma once

#include "actions/framework/PartExecute.h"

// The characters of the part in reverse order.
class CRevertExecute : public CPartExecute {
public:
    explicit CRevertExecute(const ExecuteOptions& options) : CPartExecute(options) {}

protected:
    QString TransformPart(const QString& part) const override;
};
