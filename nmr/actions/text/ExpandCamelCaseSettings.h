#pragma once

#include "actions/framework/ActionSettings.h"

// "Expand camel case": the separator to put between the words.
class CExpandCamelCaseSettings : public CActionSettings {
public:
    enum Control : int { Separator = 1095, SeparatorLabel = 1141 };

    CExpandCamelCaseSettings();

    QString separator;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
