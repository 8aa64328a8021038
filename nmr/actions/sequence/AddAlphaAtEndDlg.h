#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Add alphabetical sequence to end": letters a, b, ..., z, ba, ... after the part.
class CAddAlphaAtEndDlg : public CSequenceDlg {
public:
    CAddAlphaAtEndDlg();

    int uppercase = 0;

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
