#pragma once

#include "actions/framework/RenameDlg.h"

// "Remove vowels": no parameter besides "Change:".
class CRemoveVowelsDlg : public CRenameDlg {
public:
    CRemoveVowelsDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
