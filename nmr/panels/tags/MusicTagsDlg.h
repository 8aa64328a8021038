#pragma once

#include "actions/tags/MusicTagsSettings.h"
#include "panels/framework/RenameDlg.h"

// The panel of the three music tag actions: a description and the "?" button, the "Patterns:"
// presets, the preferred pattern and four fallbacks, and every placeholder as a button.
class CMusicTagsDlg : public CRenameDlg {
public:
    using Settings = CMusicTagsSettings;
    explicit CMusicTagsDlg(std::unique_ptr<CActionSettings> values);

    std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                            int confirm) override;
    void SetInitialFocus() override;
    // Puts the placeholder into the pattern field the user is in (the preferred one when none),
    // in place of its selection, as a placeholder button does.
    void InsertPlaceholder(const QString& placeholder);

protected:
    void CreateControls() override;

private:
    Settings& S() const { return ValuesAs<Settings>(); }
    void ApplyPreset(int index);
};
