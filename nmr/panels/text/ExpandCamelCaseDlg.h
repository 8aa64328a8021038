#pragma once

#include "actions/text/ExpandCamelCaseSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Expand camel case": the separator.
class CExpandCamelCaseDlg : public CRenameDlg {
public:
    using Settings = CExpandCamelCaseSettings;
    explicit CExpandCamelCaseDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateControls() override;
};
