#pragma once

#include "actions/framework/RenameDlg.h"

// "Repair name encoding": the legacy encoding to read undecodable bytes in, and a normal form.
class CRepairEncodingDlg : public CRenameDlg {
public:
    CRepairEncodingDlg();

    int encoding = 0;
    int normalization = 0;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
