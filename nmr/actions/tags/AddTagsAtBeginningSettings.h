#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/AddTagsSettings.h"

// "Add Tags to beginning": the expanded pattern in front of the part.
class CAddTagsAtBeginningSettings : public CAddTagsSettings {
public:
    CAddTagsAtBeginningSettings() : CAddTagsSettings(ActionId::AddTagsAtBeginning) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
