#pragma once

#include "actions/framework/RenameDlg.h"

// "Make Proper Case": which characters delimit words.
class CPropercaseDlg : public CRenameDlg {
public:
    CPropercaseDlg();

    void SetInitialFocus() override;

    int properType = 0;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
