#pragma once

#include "actions/text/AddAtBeginningSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Add text to beginning": the text to add.
class CAddAtBeginningDlg : public CRenameDlg {
public:
    using Settings = CAddAtBeginningSettings;
    explicit CAddAtBeginningDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
