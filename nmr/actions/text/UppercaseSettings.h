#pragma once

#include "actions/framework/ActionSettings.h"

// "Convert to uppercase": no parameter besides "Change:".
class CUppercaseSettings : public CActionSettings {
public:
    CUppercaseSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
