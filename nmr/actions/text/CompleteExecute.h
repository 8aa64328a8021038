#pragma once

#include "actions/framework/PartExecute.h"

// The part replaced by one fixed text for every item.
class CCompleteExecute : public CPartExecute {
public:
    CCompleteExecute(const ExecuteOptions& options, const QString& newText) : CPartExecute(options), newText(newText) {}

protected:
    QString TransformPart(const QString& part) const override;

private:
    QString newText;
};
