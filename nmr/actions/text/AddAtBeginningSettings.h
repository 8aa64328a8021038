#pragma once

#include "actions/framework/ActionSettings.h"

// "Add text to beginning": one text put in front of the part.
class CAddAtBeginningSettings : public CActionSettings {
public:
    enum Control : int { Text = 1000, TextLabel = 1137 };

    CAddAtBeginningSettings();

    QString text;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
