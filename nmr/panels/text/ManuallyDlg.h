#pragma once

#include "actions/text/ManuallySettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Manually rename": the text to select and a note on what the action does.
class CManuallyDlg : public CRenameDlg {
public:
    using Settings = CManuallySettings;
    explicit CManuallyDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
