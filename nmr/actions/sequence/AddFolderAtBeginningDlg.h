#pragma once

#include "actions/framework/RenameDlg.h"

// "Add folder name to beginning": one check box, "Add a trailing space".
class CAddFolderAtBeginningDlg : public CRenameDlg {
public:
    CAddFolderAtBeginningDlg();

    int space = 0;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
