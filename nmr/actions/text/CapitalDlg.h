#pragma once

#include "actions/framework/RenameDlg.h"

// "Convert to sentence case": no parameter besides "Change:".
class CCapitalDlg : public CRenameDlg {
public:
    CCapitalDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
