#include "actions/text/RemoveVowelsDlg.h"

#include "actions/text/RemoveVowelsExecute.h"

CRemoveVowelsDlg::CRemoveVowelsDlg() : CRenameDlg(11)
{
}

std::unique_ptr<CExecute> CRemoveVowelsDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveVowelsExecute>(options);
}
