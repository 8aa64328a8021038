#pragma once

#include "actions/framework/RenameDlg.h"

// "Complete rename": the fixed text that replaces the part of every item; meant for droplets.
class CCompleteDlg : public CRenameDlg {
public:
    CCompleteDlg();

    void SetInitialFocus() override;

    QString newText;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
