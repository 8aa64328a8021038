#pragma once

#include "actions/text/FindReplaceSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Replace text at beginning", "Replace text at end" and "Replace text": find text,
// "Ignore case", replacement, and the list of occurrences where the action has one.
class CFindReplaceDlg : public CRenameDlg {
public:
    using Settings = CFindReplaceSettings;
    explicit CFindReplaceDlg(std::unique_ptr<CActionSettings> values);

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
