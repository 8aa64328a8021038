#pragma once

#include "actions/text/FindReplaceDlg.h"

// "Replace text": every occurrence of the find text, or the one chosen in the list.
class CReplaceAnywhereDlg : public CFindReplaceDlg {
public:
    CReplaceAnywhereDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
