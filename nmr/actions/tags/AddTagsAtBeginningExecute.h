#pragma once

#include "actions/tags/AddTagsExecute.h"

// The expanded pattern in front of the part.
class CAddTagsAtBeginningExecute : public CAddTagsExecute {
public:
    using CAddTagsExecute::CAddTagsExecute;

protected:
    QString Combine(const QString& part, const QString& expanded) const override
    {
        return expanded + part;
    }
};
