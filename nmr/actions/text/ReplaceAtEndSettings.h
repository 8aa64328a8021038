#pragma once

#include "actions/text/FindReplaceSettings.h"

// "Replace text at end": the find text replaced where the part ends with it.
class CReplaceAtEndSettings : public CFindReplaceSettings {
public:
    CReplaceAtEndSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
