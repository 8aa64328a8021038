#pragma once

#include "actions/text/RemoveAtEndSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Remove text from end": the count of characters in a digits-only field.
class CRemoveAtEndDlg : public CRenameDlg {
public:
    using Settings = CRemoveAtEndSettings;
    explicit CRemoveAtEndDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
