#pragma once

#include "actions/text/RenameTitleCase2Settings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Convert to title case": three buttons for the word limits and the lowercase box.
class CRenameTitleCase2Dlg : public CRenameDlg {
public:
    using Settings = CRenameTitleCase2Settings;
    explicit CRenameTitleCase2Dlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
