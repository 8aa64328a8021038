/*
 * Adds no controls of its own and only builds a CLowercaseExecute.
 */
#include "actions/text/LowercaseDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/LowercaseExecute.h"

CLowercaseDlg::CLowercaseDlg() : CRenameDlg(ActionId::Lowercase)
{
}

std::unique_ptr<CExecute> CLowercaseDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CLowercaseExecute>(options);
}
