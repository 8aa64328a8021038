#pragma once

#include "actions/framework/ActionSettings.h"

// "Add text to end": one text put after the part.
class CAddAtEndSettings : public CActionSettings {
public:
    enum Control : int { Text = 1000, TextLabel = 1137 };

    CAddAtEndSettings();

    QString text;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
