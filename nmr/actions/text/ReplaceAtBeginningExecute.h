#pragma once

#include "actions/framework/PartExecute.h"

// The find text replaced where the part begins with it; an empty find text matches every part.
class CReplaceAtBeginningExecute : public CPartExecute {
public:
    CReplaceAtBeginningExecute(const ExecuteOptions& options, const QString& find, const QString& replacement,
                               int ignoreCase)
        : CPartExecute(options), find(find), replacement(replacement), ignoreCase(ignoreCase) {}

protected:
    QString TransformPart(const QString& part) const override;

private:
    QString find;
    QString replacement;
    int ignoreCase;
};
