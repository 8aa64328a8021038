#pragma once

#include "actions/tags/MusicTagsExecute.h"

// The expanded pattern in place of the part.
class CRenameUsingMp3TagsExecute : public CMusicTagsExecute {
public:
    using CMusicTagsExecute::CMusicTagsExecute;

protected:
    QString Combine(const QString& part, const QString& expanded) const override
    {
        Q_UNUSED(part);
        return expanded;
    }
};
