#pragma once

#include "actions/framework/ActionSettings.h"

// "Complete rename": the fixed text that replaces the part of every item; meant for droplets.
class CCompleteSettings : public CActionSettings {
public:
    enum Control : int { NewText = 1000, Note = 1133, NewTextLabel = 1143 };

    CCompleteSettings();

    QString newText;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
