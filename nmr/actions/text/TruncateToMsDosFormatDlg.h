#pragma once

#include "actions/framework/RenameDlg.h"

// "Truncate to DOS 8.3 format": no parameter besides "Change:".
class CTruncateToMsDosFormatDlg : public CRenameDlg {
public:
    CTruncateToMsDosFormatDlg();

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
