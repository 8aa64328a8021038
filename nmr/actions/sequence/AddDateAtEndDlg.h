#pragma once

#include "actions/sequence/DateDlg.h"

// "Add date/time to end": the date text after the part.
class CAddDateAtEndDlg : public CDateDlg {
public:
    CAddDateAtEndDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
