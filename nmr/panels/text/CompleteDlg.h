#pragma once

#include "actions/text/CompleteSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Complete rename": the new name and a note on what the action is for.
class CCompleteDlg : public CRenameDlg {
public:
    using Settings = CCompleteSettings;
    explicit CCompleteDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
