#pragma once

#include "actions/text/RemoveAnywhereSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Remove text": a box of start choices and a box of end choices, each row enabled
// by its button.
class CRemoveAnywhereDlg : public CRenameDlg {
public:
    using Settings = CRemoveAnywhereSettings;
    explicit CRemoveAnywhereDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
};
