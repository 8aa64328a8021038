#pragma once

#include "actions/framework/RenameDlg.h"

// "Reverse": no parameter besides "Change:".
class CRevertDlg : public CRenameDlg {
public:
    CRevertDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
