#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/AddTagsSettings.h"

// "Add Tags to end": the expanded pattern after the part.
class CAddTagsAtEndSettings : public CAddTagsSettings {
public:
    CAddTagsAtEndSettings() : CAddTagsSettings(ActionId::AddTagsAtEnd) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
