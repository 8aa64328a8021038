#include "actions/text/SwapWordsDlg.h"

#include "actions/text/SwapWordsExecute.h"

CSwapWordsDlg::CSwapWordsDlg() : CRenameDlg(90)
{
}

std::unique_ptr<CExecute> CSwapWordsDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CSwapWordsExecute>(options);
}
