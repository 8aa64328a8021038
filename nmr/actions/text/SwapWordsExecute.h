#pragma once

#include "actions/framework/PartExecute.h"

// The words of the part in reverse order, joined by single blanks. Every space character starts a
// word, so a run of blanks inside the part keeps its length; leading and trailing ones go.
class CSwapWordsExecute : public CPartExecute {
public:
    explicit CSwapWordsExecute(const ExecuteOptions& options) : CPartExecute(options) {}

protected:
    QString TransformPart(const QString& part) const override;
};
