/*
 * Image tag algorithm whose Combine appends the expansion: part "img" and expansion "_4000" give
 * "img_4000".
 */
#pragma once

#include "actions/tags/AddTagsExecute.h"

// The expanded pattern after the part.
class CAddTagsAtEndExecute : public CAddTagsExecute {
public:
    using CAddTagsExecute::CAddTagsExecute;

protected:
    QString Combine(const QString& part, const QString& expanded) const override
    {
        return part + expanded;
    }
};
