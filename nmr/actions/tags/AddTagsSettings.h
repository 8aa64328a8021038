#pragma once

#include "actions/framework/ActionSettings.h"

// Base of the two image tag actions: the pattern whose placeholders are replaced by the tags.
class CAddTagsSettings : public CActionSettings {
public:
    enum Control : int {
        PatternLabel = 1161,
        Pattern = 1193,
        AvailableLabel = 1196,
        Image = 1208,
        Camera = 1209,
        ShootingDate = 1211,
        ScrollBar = 1210,
        FrameTop = 1215, // to 1218
    };

    QString pattern;

protected:
    explicit CAddTagsSettings(int actionId);
};
