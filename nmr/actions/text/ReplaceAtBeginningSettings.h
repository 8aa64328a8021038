#pragma once

#include "actions/text/FindReplaceSettings.h"

// "Replace text at beginning": the find text replaced where the part begins with it.
class CReplaceAtBeginningSettings : public CFindReplaceSettings {
public:
    CReplaceAtBeginningSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
