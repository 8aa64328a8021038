#pragma once

#include "actions/framework/ActionSettings.h"

#include <QStringList>

// Base of the three music tag actions: the chosen preset, the preferred pattern and four
// fallbacks. A subclass names its action and algorithm.
class CMusicTagsSettings : public CActionSettings {
public:
    enum Control : int {
        Description = 1133,
        Help = 1114,
        PresetLabel = 1168,
        Presets = 1169,
        Preferred = 1170, // and the fallbacks 1171 to 1174
        PreferredLabel = 1175, // and the fallbacks' 1176 to 1179
    };
    static constexpr int PatternCount = 5;

    void Load(Registry& node) override;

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
    explicit CMusicTagsSettings(int actionId);
};
