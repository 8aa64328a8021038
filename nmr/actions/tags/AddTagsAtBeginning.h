#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/AddTagsDlg.h"

// "Add Tags to beginning": the expanded pattern in front of the part.
class CAddTagsAtBeginning : public CAddTagsDlg {
public:
    CAddTagsAtBeginning() : CAddTagsDlg(ActionId::AddTagsAtBeginning) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
