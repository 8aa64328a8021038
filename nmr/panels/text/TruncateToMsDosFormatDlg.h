#pragma once

#include "actions/text/TruncateToMsDosFormatSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Truncate to DOS 8.3 format": a note on the format and an information button.
class CTruncateToMsDosFormatDlg : public CRenameDlg {
public:
    using Settings = CTruncateToMsDosFormatSettings;
    explicit CTruncateToMsDosFormatDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateControls() override;
};
