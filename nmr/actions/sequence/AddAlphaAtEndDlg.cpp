/*
 * Builds the panel of the letter counter appended after the part. It declares the counter, an
 * uppercase flag and the order, adds one check box below the counter rows, and builds the
 * end-placing algorithm object.
 */
#include "actions/sequence/AddAlphaAtEndDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddAlphaAtEndExecute.h"

CAddAlphaAtEndDlg::CAddAlphaAtEndDlg() : CSequenceDlg(85, Counting::Letters, 0)
{
    DeclareCounter(QStringLiteral("a"));
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(SequenceControl::Uppercase);
    DeclareOrder(0);
}

void CAddAlphaAtEndDlg::CreateSequenceControls()
{
    AddCounterRows();
    AddRow({Check(SequenceControl::Uppercase, QStringLiteral("Use uppercase characters"))});
}

std::unique_ptr<CExecute> CAddAlphaAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    // Only a stored flag of exactly 1 selects capitals. A stored 2, for example, gives lowercase
    // letters.
    return std::make_unique<CAddAlphaAtEndExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step,
                                                   digits, uppercase == 1 ? 1 : 0);
}
