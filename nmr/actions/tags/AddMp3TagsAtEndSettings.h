#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsSettings.h"

// "Add MP3/AAC tags to end": the expanded pattern after the part.
class CAddMp3TagsAtEndSettings : public CMusicTagsSettings {
public:
    CAddMp3TagsAtEndSettings() : CMusicTagsSettings(ActionId::AddMp3TagsAtEnd) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
