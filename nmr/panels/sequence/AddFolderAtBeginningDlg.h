#pragma once

#include "actions/sequence/AddFolderAtBeginningSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Add folder name to beginning": one check box, "Add a trailing space".
class CAddFolderAtBeginningDlg : public CRenameDlg {
public:
    using Settings = CAddFolderAtBeginningSettings;
    explicit CAddFolderAtBeginningDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateControls() override;
};
