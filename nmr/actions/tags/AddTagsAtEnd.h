#pragma once

#include "actions/framework/ActionTable.h"
#include "actions/tags/AddTagsDlg.h"

// "Add Tags to end": the expanded pattern after the part.
class CAddTagsAtEnd : public CAddTagsDlg {
public:
    CAddTagsAtEnd() : CAddTagsDlg(ActionId::AddTagsAtEnd) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
