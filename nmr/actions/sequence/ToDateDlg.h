#pragma once

#include "actions/sequence/DateDlg.h"

// "Rename to date/time": the part becomes the date text.
class CToDateDlg : public CDateDlg {
public:
    CToDateDlg();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
