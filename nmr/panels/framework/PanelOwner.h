#pragma once

class CRenameDlg;

// Who hears that a panel's parameters changed (the main window). The call arrives queued, after
// the handler of the change has returned.
class PanelOwner {
public:
    virtual ~PanelOwner() = default;
    virtual void OnPanelChanged(CRenameDlg* panel) = 0;
};
