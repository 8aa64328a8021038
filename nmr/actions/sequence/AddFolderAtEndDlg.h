#pragma once

#include "actions/framework/RenameDlg.h"

// "Add folder name to end": one check box, "Add a leading space".
class CAddFolderAtEndDlg : public CRenameDlg {
public:
    CAddFolderAtEndDlg();

    int space = 0;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
