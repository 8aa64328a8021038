#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsSettings.h"

// "Rename music files using MP3/AAC tags": the expanded pattern replaces the part.
class CRenameUsingMp3TagsSettings : public CMusicTagsSettings {
public:
    CRenameUsingMp3TagsSettings() : CMusicTagsSettings(ActionId::RenameUsingMp3Tags) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
