#pragma once

#include "actions/framework/ActionSettings.h"

// "Manually rename": the text to select in the confirmation question of every item.
class CManuallySettings : public CActionSettings {
public:
    enum Control : int { SelectText = 1000, Note = 1133, SelectLabel = 1149 };

    CManuallySettings();

    QString selectText;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
