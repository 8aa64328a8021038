#pragma once

#include "actions/text/FindReplaceDlg.h"

// "Replace text at end": the find text replaced where the part ends with it.
class CReplaceAtEndDlg : public CFindReplaceDlg {
public:
    CReplaceAtEndDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
