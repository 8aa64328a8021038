#pragma once

#include "actions/text/FindReplaceDlg.h"

// "Replace text at beginning": the find text replaced where the part begins with it.
class CReplaceAtBeginningDlg : public CFindReplaceDlg {
public:
    CReplaceAtBeginningDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
