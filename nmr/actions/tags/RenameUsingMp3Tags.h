#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/MusicTagsDlg.h"

// "Rename music files using MP3/AAC tags": the expanded pattern replaces the part.
class CRenameUsingMp3Tags : public CMusicTagsDlg {
public:
    CRenameUsingMp3Tags() : CMusicTagsDlg(ActionId::RenameUsingMp3Tags) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
