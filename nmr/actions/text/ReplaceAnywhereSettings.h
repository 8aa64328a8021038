#pragma once

#include "actions/text/FindReplaceSettings.h"

// "Replace text": every occurrence of the find text, or the one chosen in the list.
class CReplaceAnywhereSettings : public CFindReplaceSettings {
public:
    CReplaceAnywhereSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
