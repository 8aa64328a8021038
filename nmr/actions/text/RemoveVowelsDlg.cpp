/*
 * Dialog for removing vowels. It has no parameters, so BuildExecute passes on only the shared
 * options.
 */
#include "actions/text/RemoveVowelsDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveVowelsExecute.h"

CRemoveVowelsDlg::CRemoveVowelsDlg() : CRenameDlg(ActionId::RemoveVowels)
{
}

std::unique_ptr<CExecute> CRemoveVowelsDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveVowelsExecute>(options);
}
