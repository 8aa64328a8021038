#pragma once

#include "actions/text/RemoveCharactersSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of "Remove specific characters": a note, then four rows of an edit and its box.
class CRemoveCharactersDlg : public CRenameDlg {
public:
    using Settings = CRemoveCharactersSettings;
    explicit CRemoveCharactersDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

protected:
    void CreateControls() override;
};
