/*
 * Appends a fixed text to each part; an empty text leaves the part as it was.
 */
#pragma once

#include "actions/framework/PartExecute.h"

// The user's text after the part.
class CAddAtEndExecute : public CPartExecute {
public:
    CAddAtEndExecute(const ExecuteOptions& options, const QString& text) : CPartExecute(options), text(text) {}

    QString text;

protected:
    QString TransformPart(const QString& part) const override { return part + text; }
};
