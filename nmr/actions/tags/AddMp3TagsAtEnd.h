#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsDlg.h"

// "Add MP3/AAC tags to end": the expanded pattern after the part.
class CAddMp3TagsAtEnd : public CMusicTagsDlg {
public:
    CAddMp3TagsAtEnd() : CMusicTagsDlg(ActionId::AddMp3TagsAtEnd) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
