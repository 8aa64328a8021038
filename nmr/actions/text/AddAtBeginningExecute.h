#pragma once

#include "actions/framework/PartExecute.h"

// The user's text in front of the part.
class CAddAtBeginningExecute : public CPartExecute {
public:
    CAddAtBeginningExecute(const ExecuteOptions& options, const QString& text) : CPartExecute(options), text(text) {}

    QString text;

protected:
    QString TransformPart(const QString& part) const override { return text + part; }
};
