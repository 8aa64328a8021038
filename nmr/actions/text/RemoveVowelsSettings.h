#pragma once

#include "actions/framework/ActionSettings.h"

// "Remove vowels": no parameter besides "Change:".
class CRemoveVowelsSettings : public CActionSettings {
public:
    CRemoveVowelsSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
