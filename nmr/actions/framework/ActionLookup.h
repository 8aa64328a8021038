#pragma once

#include <QString>

class CActionSettings;

// Finds an action's settings by its display name: the command line's catalogue of settings and
// the window's catalogue of panels both answer, so that chains run the same from either.
class ActionLookup {
public:
    virtual ~ActionLookup() = default;
    // The first action whose display name equals name exactly; null when none does.
    virtual CActionSettings* FindSettingsByName(const QString& name) const = 0;
};
