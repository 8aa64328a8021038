#pragma once

#include "actions/tags/AddTagsDlg.h"

// "Add Tags to end": the expanded pattern after the part.
class CAddTagsAtEnd : public CAddTagsDlg {
public:
    CAddTagsAtEnd() : CAddTagsDlg(132) {}

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
