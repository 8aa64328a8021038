#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsSettings.h"

// "Add MP3/AAC tags to beginning": the expanded pattern in front of the part.
class CAddMp3TagsAtBegginingSettings : public CMusicTagsSettings {
public:
    CAddMp3TagsAtBegginingSettings() : CMusicTagsSettings(ActionId::AddMp3TagsAtBeggining) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
