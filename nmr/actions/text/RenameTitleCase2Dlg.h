#pragma once

#include "actions/framework/RenameDlg.h"

// "Convert to title case": what delimits words, and whether other letters are lower-cased.
class CRenameTitleCase2Dlg : public CRenameDlg {
public:
    CRenameTitleCase2Dlg();

    void SetInitialFocus() override;

    int onlySpaces = 1;
    int allNonLetters = 0;
    int allPunctuations = 0;
    int forceLower = 0;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
