#pragma once

#include "actions/text/AddAtEndSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Add text to end": the text to add.
class CAddAtEndDlg : public CRenameDlg {
public:
    using Settings = CAddAtEndSettings;
    explicit CAddAtEndDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
