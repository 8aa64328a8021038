#pragma once

#include "actions/framework/ActionSettings.h"

// "Convert to sentence case": no parameter besides "Change:".
class CCapitalSettings : public CActionSettings {
public:
    CCapitalSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
