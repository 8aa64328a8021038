#pragma once

#include "actions/tags/MusicTagsExecute.h"

// The expanded pattern in front of the part.
class CAddMp3TagsAtBegginingExecute : public CMusicTagsExecute {
public:
    using CMusicTagsExecute::CMusicTagsExecute;

protected:
    QString Combine(const QString& part, const QString& expanded) const override
    {
        return expanded + part;
    }
};
