/*
 * Builds the panel that puts the date text before the part. The base receives the Trailing key
 * word and the check box text; this class only chooses the algorithm.
 */
#include "actions/sequence/AddDateAtBeginningDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddDateAtBeginningExecute.h"

CAddDateAtBeginningDlg::CAddDateAtBeginningDlg() : CDateDlg(70, StringId::Trailing, QStringLiteral("Add a trailing space"))
{
}

std::unique_ptr<CExecute> CAddDateAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    // space is the trailing-space flag; clock is handed to the object as its source of the current
    // time.
    return std::make_unique<CAddDateAtBeginningExecute>(options, date, dateFormat, timeFormat, seperator,
                                                        space, clock);
}
