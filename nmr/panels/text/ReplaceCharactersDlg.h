#pragma once

#include "actions/text/ReplaceCharactersSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Replace specific characters": three rows of characters, replacement and box.
class CReplaceCharactersDlg : public CRenameDlg {
public:
    using Settings = CReplaceCharactersSettings;
    explicit CReplaceCharactersDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
