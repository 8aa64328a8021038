#pragma once

#include "actions/sequence/DateSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of the three date actions: "Use:", "Date:", "Separator:" and "Time:", and for the two
// adding actions the space check box, "Add a trailing space" or "Add a leading space".
class CDateDlg : public CRenameDlg {
public:
    using Settings = CDateSettings;
    explicit CDateDlg(std::unique_ptr<CActionSettings> values);

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
