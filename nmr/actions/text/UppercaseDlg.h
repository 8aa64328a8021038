#pragma once

#include "actions/framework/RenameDlg.h"

// "Convert to uppercase": no parameter besides "Change:".
class CUppercaseDlg : public CRenameDlg {
public:
    CUppercaseDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
