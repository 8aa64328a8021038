/*
 * Panel for renaming to a date: builds the date algorithm from the panel's source, formats,
 * separator and clock.
 */
#include "actions/sequence/ToDateDlg.h"

#include "actions/sequence/ToDateExecute.h"

CToDateDlg::CToDateDlg() : CDateDlg(66, 0, QString())
{
}

std::unique_ptr<CExecute> CToDateDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CToDateExecute>(options, date, dateFormat, timeFormat, seperator, clock);
}
