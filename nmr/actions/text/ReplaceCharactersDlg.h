#pragma once

#include "actions/framework/RenameDlg.h"

// "Replace specific characters": three rows of characters, each with its replacement text and
// its own "Ignore case".
class CReplaceCharactersDlg : public CRenameDlg {
public:
    CReplaceCharactersDlg();

    void SetInitialFocus() override;

    int ignoreCase1 = 0;
    QString characters1;
    QString replacement1;
    int ignoreCase2 = 0;
    QString characters2;
    QString replacement2;
    int ignoreCase3 = 0;
    QString characters3;
    QString replacement3;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
