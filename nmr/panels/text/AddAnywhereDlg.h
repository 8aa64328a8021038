#pragma once

#include "actions/text/AddAnywhereSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Insert text": a position number or an occurrence, each row enabled by its button.
class CAddAnywhereDlg : public CRenameDlg {
public:
    using Settings = CAddAnywhereSettings;
    explicit CAddAnywhereDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
};
