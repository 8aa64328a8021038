#pragma once

#include "actions/framework/ActionSettings.h"

// "Add folder name to beginning": the name of the item's folder in front of the part, and one
// flag, "Add a trailing space".
class CAddFolderAtBeginningSettings : public CActionSettings {
public:
    enum Control : int { Space = 1036 };

    CAddFolderAtBeginningSettings();

    int space = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
