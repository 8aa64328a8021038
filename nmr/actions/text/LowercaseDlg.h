#pragma once

#include "actions/framework/RenameDlg.h"

// "Convert to lowercase": no parameter besides "Change:".
class CLowercaseDlg : public CRenameDlg {
public:
    CLowercaseDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
