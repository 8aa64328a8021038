#pragma once

#include "actions/text/PropercaseSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Make Proper Case": the list of word delimiters.
class CPropercaseDlg : public CRenameDlg {
public:
    using Settings = CPropercaseSettings;
    explicit CPropercaseDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
