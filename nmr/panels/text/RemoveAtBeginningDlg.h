#pragma once

#include "actions/text/RemoveAtBeginningSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Remove text from beginning": the count of characters in a digits-only field.
class CRemoveAtBeginningDlg : public CRenameDlg {
public:
    using Settings = CRemoveAtBeginningSettings;
    explicit CRemoveAtBeginningDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
