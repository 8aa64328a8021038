#pragma once

#include "actions/tags/MusicTagsSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of the three music tag actions: a description and the "?" button, the "Patterns:"
// presets, the preferred pattern and four fallbacks.
class CMusicTagsDlg : public CRenameDlg {
public:
    using Settings = CMusicTagsSettings;
    explicit CMusicTagsDlg(std::unique_ptr<CActionSettings> values);

    std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                            int confirm) override;
    void SetInitialFocus() override;

protected:
    void CreateControls() override;

private:
    Settings& S() const { return ValuesAs<Settings>(); }
    void ApplyPreset(int index);
};
