#pragma once

#include "actions/framework/RenameDlg.h"

// The panels of "Replace text at beginning", "Replace text at end" and "Replace text": a find
// text, "Ignore case" and a replacement, and for "Replace text" the occurrence to replace.
class CFindReplaceDlg : public CRenameDlg {
public:
    void SetInitialFocus() override;

    int ignoreCase = 0;
    int replaceType = 0; // "Replace text" only
    QString find;
    QString replacement;

protected:
    CFindReplaceDlg(int actionId, bool withOccurrenceList);
    void CreateControls() override;

private:
    bool withOccurrenceList;
};
