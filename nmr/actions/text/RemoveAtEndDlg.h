#pragma once

#include "actions/framework/RenameDlg.h"

// "Remove text from end": a number of characters, typed as digits.
class CRemoveAtEndDlg : public CRenameDlg {
public:
    CRemoveAtEndDlg();

    void SetInitialFocus() override;

    QString countText;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
