#include "actions/text/LowercaseDlg.h"

#include "actions/text/LowercaseExecute.h"

CLowercaseDlg::CLowercaseDlg() : CRenameDlg(4)
{
}

std::unique_ptr<CExecute> CLowercaseDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CLowercaseExecute>(options);
}
