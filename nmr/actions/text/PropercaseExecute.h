#pragma once

#include "actions/framework/PartExecute.h"

// Proper case: the part in lower case, each character after a delimiter upper case. properType 0:
// space characters delimit; 1: spaces and punctuation; 2: the same but an apostrophe does not.
// Any other type leaves the part in lower case.
class CPropercaseExecute : public CPartExecute {
public:
    CPropercaseExecute(const ExecuteOptions& options, int properType)
        : CPartExecute(options), properType(properType)
    {
    }

    int properType;

protected:
    QString TransformPart(const QString& part) const override;
};
