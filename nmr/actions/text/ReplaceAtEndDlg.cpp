/*
 * Dialog for replacing a trailing match: builds a CReplaceAtEndExecute from the find text,
 * replacement and case flag.
 */
#include "actions/text/ReplaceAtEndDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAtEndExecute.h"

CReplaceAtEndDlg::CReplaceAtEndDlg() : CFindReplaceDlg(ActionId::ReplaceAtEnd, false)
{
}

std::unique_ptr<CExecute> CReplaceAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAtEndExecute>(options, find, replacement, ignoreCase);
}
