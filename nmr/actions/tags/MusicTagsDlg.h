#pragma once

#include "actions/framework/RenameDlg.h"

#include <QStringList>

// Base of the three music tag panels: the "Patterns:" presets, the preferred pattern and four
// fallbacks, a description and the "?" button. A subclass names its action and algorithm.
class CMusicTagsDlg : public CRenameDlg {
public:
    explicit CMusicTagsDlg(int actionId);

    void Load(Registry& node) override;
    std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                            int confirm) override;
    void SetInitialFocus() override;

    // The five patterns of a preset row 0 to 4 of the "Patterns:" list (2 for any other).
    static QStringList PresetPatterns(int preset);
    // The five patterns in the order they are tried.
    QStringList Patterns() const;

    int selectedPreset = 2;
    QString preferredPattern;
    QString fallbackPattern1;
    QString fallbackPattern2;
    QString fallbackPattern3;
    QString fallbackPattern4;

protected:
    void CreateControls() override;

private:
    void ApplyPreset(int index);
};
