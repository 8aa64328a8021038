#pragma once

#include "actions/sequence/AddFolderAtEndSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Add folder name to end": one check box, "Add a leading space".
class CAddFolderAtEndDlg : public CRenameDlg {
public:
    using Settings = CAddFolderAtEndSettings;
    explicit CAddFolderAtEndDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateControls() override;
};
