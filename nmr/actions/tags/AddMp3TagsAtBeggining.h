#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsDlg.h"

// "Add MP3/AAC tags to beginning": the expanded pattern in front of the part.
class CAddMp3TagsAtBeggining : public CMusicTagsDlg {
public:
    CAddMp3TagsAtBeggining() : CMusicTagsDlg(ActionId::AddMp3TagsAtBeggining) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
