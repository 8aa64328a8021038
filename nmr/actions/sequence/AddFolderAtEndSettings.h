#pragma once

#include "actions/framework/ActionSettings.h"

// "Add folder name to end": the name of the item's folder after the part, and one flag, "Add a
// leading space".
class CAddFolderAtEndSettings : public CActionSettings {
public:
    enum Control : int { Space = 1036 };

    CAddFolderAtEndSettings();

    int space = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
