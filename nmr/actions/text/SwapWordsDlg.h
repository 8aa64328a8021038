#pragma once

#include "actions/framework/RenameDlg.h"

// "Swap words": no parameter besides "Change:".
class CSwapWordsDlg : public CRenameDlg {
public:
    CSwapWordsDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
