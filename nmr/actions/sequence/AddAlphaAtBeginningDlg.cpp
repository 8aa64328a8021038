/*
 * Builds the panel of the letter counter placed before the part. It declares the counter, an
 * uppercase flag and the order, lays out the counter rows and one check box, and passes the
 * members to the algorithm object.
 */
#include "actions/sequence/AddAlphaAtBeginningDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddAlphaAtBeginningExecute.h"

// A missing "sort" is not written and reads as order 0.
CAddAlphaAtBeginningDlg::CAddAlphaAtBeginningDlg() : CSequenceDlg(82, Counting::Letters, 0)
{
    DeclareCounter(QStringLiteral("a"));
    // The check box stores the flag as 0 or 1 under the ConvertToUppercase key word.
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(SequenceControl::Uppercase);
    DeclareOrder(0, false);
}

void CAddAlphaAtBeginningDlg::CreateSequenceControls()
{
    AddCounterRows();
    AddRow({Check(SequenceControl::Uppercase, QStringLiteral("Use uppercase characters"))});
}

std::unique_ptr<CExecute> CAddAlphaAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    // Only a stored flag of exactly 1 selects capitals. Any other value, e.g. 2, passes 0.
    return std::make_unique<CAddAlphaAtBeginningExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                         step, digits, uppercase == 1 ? 1 : 0);
}
