#pragma once

#include "actions/text/TruncateToSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Truncate": the count of characters to leave in a digits-only field.
class CTruncateToDlg : public CRenameDlg {
public:
    using Settings = CTruncateToSettings;
    explicit CTruncateToDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
