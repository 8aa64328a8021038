#pragma once

#include "actions/framework/PartExecute.h"

// Every letter of the part in lower case.
class CLowercaseExecute : public CPartExecute {
public:
    explicit CLowercaseExecute(const ExecuteOptions& options) : CPartExecute(options) {}

protected:
    QString TransformPart(const QString& part) const override;
};
