#pragma once

#include "actions/framework/PartExecute.h"

// The separator between every lower-case letter and an upper-case letter right after it.
class CExpandCamelCaseExecute : public CPartExecute {
public:
    CExpandCamelCaseExecute(const ExecuteOptions& options, const QString& separator)
        : CPartExecute(options), separator(separator)
    {
    }

    QString separator;

protected:
    QString TransformPart(const QString& part) const override;
};
