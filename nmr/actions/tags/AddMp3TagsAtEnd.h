#pragma once

#include "actions/tags/MusicTagsDlg.h"

// "Add MP3/AAC tags to end": the expanded pattern after the part.
class CAddMp3TagsAtEnd : public CMusicTagsDlg {
public:
    CAddMp3TagsAtEnd() : CMusicTagsDlg(127) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
