#pragma once

#include "actions/framework/PartExecute.h"

// Sentence case: the part in lower case but for its first character.
class CCapitalExecute : public CPartExecute {
public:
    explicit CCapitalExecute(const ExecuteOptions& options) : CPartExecute(options) {}

protected:
    QString TransformPart(const QString& part) const override;
};
