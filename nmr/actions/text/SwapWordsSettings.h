#pragma once

#include "actions/framework/ActionSettings.h"

// "Swap words": no parameter besides "Change:".
class CSwapWordsSettings : public CActionSettings {
public:
    CSwapWordsSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
