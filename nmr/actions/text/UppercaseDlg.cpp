/*
 * Dialog panel of the uppercase action: no controls of its own; it builds a CUppercaseExecute.
 */
#include "actions/text/UppercaseDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/UppercaseExecute.h"

CUppercaseDlg::CUppercaseDlg() : CRenameDlg(ActionId::Uppercase)
{
}

std::unique_ptr<CExecute> CUppercaseDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CUppercaseExecute>(options);
}
