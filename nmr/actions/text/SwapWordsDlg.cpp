/*
 * Swap-words dialog: no fields of its own, so CSwapWordsExecute is built from the shared options
 * alone.
 */
#include "actions/text/SwapWordsDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/SwapWordsExecute.h"

CSwapWordsDlg::CSwapWordsDlg() : CRenameDlg(ActionId::SwapWords)
{
}

std::unique_ptr<CExecute> CSwapWordsDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CSwapWordsExecute>(options);
}
