#pragma once

#include "actions/text/RegularExpressionSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Replace using regular expressions": pattern, "Ignore case", substitution, and
// under the pattern the reason an invalid one renames nothing, kept up to date as the user types.
class CRegularExpressionDlg : public CRenameDlg {
public:
    using Settings = CRegularExpressionSettings;
    explicit CRegularExpressionDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
