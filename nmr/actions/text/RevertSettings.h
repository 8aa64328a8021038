/*
 * Settings class of the reverse action; besides its constructor it only overrides BuildExecute.
 */
#pragma once

#include "actions/framework/ActionSettings.h"

// "Reverse": no parameter besides "Change:".
class CRevertSettings : public CActionSettings {
public:
    CRevertSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
