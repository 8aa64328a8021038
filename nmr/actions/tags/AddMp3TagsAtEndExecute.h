/*
 * Music tag algorithm whose Combine appends the expansion: part "song" and expansion "-Artist"
 * give "song-Artist".
 */
#pragma once

#include "actions/tags/MusicTagsExecute.h"

// The expanded pattern after the part.
class CAddMp3TagsAtEndExecute : public CMusicTagsExecute {
public:
    using CMusicTagsExecute::CMusicTagsExecute;

protected:
    QString Combine(const QString& part, const QString& expanded) const override
    {
        return part + expanded;
    }
};
