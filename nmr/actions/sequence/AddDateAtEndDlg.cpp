/*
 * Date panel whose BuildExecute hands the chosen source, formats, separator, space flag and clock
 * to the algorithm that adds the date after the part.
 */
#include "actions/sequence/AddDateAtEndDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddDateAtEndExecute.h"

CAddDateAtEndDlg::CAddDateAtEndDlg() : CDateDlg(72, StringId::Leading, QStringLiteral("Add a leading space"))
{
}

std::unique_ptr<CExecute> CAddDateAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddDateAtEndExecute>(options, date, dateFormat, timeFormat, seperator, space, clock);
}
