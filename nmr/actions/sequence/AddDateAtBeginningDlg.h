#pragma once

#include "actions/sequence/DateDlg.h"

// "Add date/time to beginning": the date text in front of the part.
class CAddDateAtBeginningDlg : public CDateDlg {
public:
    CAddDateAtBeginningDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
