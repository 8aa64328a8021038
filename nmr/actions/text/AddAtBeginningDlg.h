#pragma once

#include "actions/framework/RenameDlg.h"

// "Add text to beginning": one text put in front of the part.
class CAddAtBeginningDlg : public CRenameDlg {
public:
    CAddAtBeginningDlg();

    void SetInitialFocus() override;

    QString text;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
