#pragma once

#include "actions/text/RepairEncodingSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Repair name encoding": the lists of legacy encodings and of normal forms.
class CRepairEncodingDlg : public CRenameDlg {
public:
    using Settings = CRepairEncodingSettings;
    explicit CRepairEncodingDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateControls() override;
};
