#pragma once

#include "actions/framework/RenameDlg.h"

// "Remove text from beginning": a number of characters, typed as digits.
class CRemoveAtBeginningDlg : public CRenameDlg {
public:
    CRemoveAtBeginningDlg();

    void SetInitialFocus() override;

    QString countText;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
