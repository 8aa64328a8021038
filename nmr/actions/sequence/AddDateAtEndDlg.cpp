#include "actions/sequence/AddDateAtEndDlg.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddDateAtEndExecute.h"

CAddDateAtEndDlg::CAddDateAtEndDlg() : CDateDlg(ActionId::AddDateAtEnd, StringId::Leading, QStringLiteral("Add a leading space"))
{
}

std::unique_ptr<CExecute> CAddDateAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddDateAtEndExecute>(options, date, dateFormat, timeFormat, seperator, space, clock);
}
