#pragma once

#include "actions/framework/PartExecute.h"

// Every letter of the part in upper case.
class CUppercaseExecute : public CPartExecute {
public:
    explicit CUppercaseExecute(const ExecuteOptions& options) : CPartExecute(options) {}

protected:
    QString TransformPart(const QString& part) const override;
};
