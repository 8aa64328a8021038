#pragma once

#include "actions/framework/RenameDlg.h"

#include <array>

// "Remove specific characters": four rows of characters, each with its "Ignore case" box.
class CRemoveCharactersDlg : public CRenameDlg {
public:
    CRemoveCharactersDlg();

    void SetInitialFocus() override;

    std::array<int, 4> ignoreCase{};
    std::array<QString, 4> characters;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
