#pragma once

#include "actions/framework/ActionSettings.h"

// "Truncate to DOS 8.3 format": no parameter besides "Change:".
class CTruncateToMsDosFormatSettings : public CActionSettings {
public:
    enum Control : int { Note = 1133, InfoButton = 1190 };

    CTruncateToMsDosFormatSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
