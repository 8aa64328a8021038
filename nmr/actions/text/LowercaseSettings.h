#pragma once

#include "actions/framework/ActionSettings.h"

// "Convert to lowercase": no parameter besides "Change:".
class CLowercaseSettings : public CActionSettings {
public:
    CLowercaseSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
