#pragma once

#include "actions/framework/ActionSettings.h"

// "Make Proper Case": which characters delimit words.
class CPropercaseSettings : public CActionSettings {
public:
    enum Control : int { TypeList = 1021, TypeLabel = 1152 };

    CPropercaseSettings();

    int properType = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
