#pragma once

#include "actions/framework/RenameDlg.h"

// "Add text to end": one text put after the part.
class CAddAtEndDlg : public CRenameDlg {
public:
    CAddAtEndDlg();

    void SetInitialFocus() override;

    QString text;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
