/*
 * Dialog for replacing anywhere in the part: it hands the find text, replacement, occurrence
 * choice and case flag to CReplaceAnywhereExecute.
 */
#include "actions/text/ReplaceAnywhereDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAnywhereExecute.h"

CReplaceAnywhereDlg::CReplaceAnywhereDlg() : CFindReplaceDlg(ActionId::ReplaceAnywhere, true)
{
}

std::unique_ptr<CExecute> CReplaceAnywhereDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAnywhereExecute>(options, find, replacement, replaceType, ignoreCase);
}
