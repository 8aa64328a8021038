#pragma once

#include "actions/tags/AddTagsDlg.h"

// "Add Tags to beginning": the expanded pattern in front of the part.
class CAddTagsAtBeginning : public CAddTagsDlg {
public:
    CAddTagsAtBeginning() : CAddTagsDlg(131) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
