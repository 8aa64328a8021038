#pragma once

#include "actions/framework/RenameDlg.h"

// "Manually rename": the text to select in the confirmation question of every item.
class CManuallyDlg : public CRenameDlg {
public:
    CManuallyDlg();

    void SetInitialFocus() override;

    QString selectText;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
