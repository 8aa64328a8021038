#pragma once

#include "actions/framework/ActionSettings.h"

// "Truncate": how many characters of the part to leave, as typed.
class CTruncateToSettings : public CActionSettings {
public:
    enum Control : int { Keep = 1000, CharactersLabel = 1148, LeaveLabel = 1164 };

    CTruncateToSettings();

    QString keepText;

    // The keep text as a count. Only digits count as a number; any other text (from a settings
    // node or a droplet, the field takes digits only) gives -1, which leaves names unchanged.
    static int KeepCount(const QString& keepText);

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
