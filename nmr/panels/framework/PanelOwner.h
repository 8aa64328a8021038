#pragma once

class CRenameDlg;

// Who hears that a panel's parameters changed (the main window). The call arrives queued, after
// the handler of the change has returned.
class PanelOwner {
public:
    virtual ~PanelOwner() = default;
    virtual void OnPanelChanged(CRenameDlg* panel) = 0;
    // A change that the 50 ms suppression held back: the owner previews it a little later, so the
    // preview ends on the last change whichever control made it. Called at once, not queued.
    virtual void OnPanelChangeHeldBack(CRenameDlg* panel) { (void)panel; }
};
