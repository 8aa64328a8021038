/*
 * Dialog for replacing a leading match: builds a CReplaceAtBeginningExecute from the find text,
 * replacement and case flag, with no occurrence choice.
 */
#include "actions/text/ReplaceAtBeginningDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAtBeginningExecute.h"

CReplaceAtBeginningDlg::CReplaceAtBeginningDlg() : CFindReplaceDlg(ActionId::ReplaceAtBegin, false)
{
}

std::unique_ptr<CExecute> CReplaceAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAtBeginningExecute>(options, find, replacement, ignoreCase);
}
