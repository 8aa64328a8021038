/*
 * Panel form of the alphabetical list action. The constructor binds the counter (start "a"), the
 * uppercase flag, prefix and suffix to their controls. CreateSequenceControls lays out prefix,
 * counter rows, suffix and the uppercase check box, and BuildExecute hands the values to
 * CProduceAlphabeticalListExecute.
 */
#include "actions/sequence/ProduceAlphabeticalListDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/ProduceAlphabeticalListExecute.h"
#include "engine/SortOrders.h"

// A missing "sort" is not written and reads as "By name and sequence number (from Z to A)".
CProduceAlphabeticalListDlg::CProduceAlphabeticalListDlg()
    : CSequenceDlg(74, Counting::Letters, SortNameNumberDesc)
{
    DeclareCounter(QStringLiteral("a"));
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(SequenceControl::Uppercase);
    String(StringId::PrefixAlpha, prefix).Control(SequenceControl::Prefix);
    String(StringId::PostfixAlpha, suffix).Control(SequenceControl::Suffix);
    DeclareOrder(SortNameNumberDesc, false);
}

void CProduceAlphabeticalListDlg::CreateSequenceControls()
{
    AddRow({Label(SequenceControl::PrefixLabel, QStringLiteral("Prefix:")), Edit(SequenceControl::Prefix)});
    AddCounterRows();
    AddRow({Label(SequenceControl::SuffixLabel, QStringLiteral("Suffix:")), Edit(SequenceControl::Suffix)});
    AddRow({Check(SequenceControl::Uppercase, QStringLiteral("Use uppercase characters"))});
}

std::unique_ptr<CExecute> CProduceAlphabeticalListDlg::BuildExecute(const ExecuteOptions& options)
{
    // Only a stored 1 turns upper case on; any other stored value passes 0.
    return std::make_unique<CProduceAlphabeticalListExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                             step, digits, prefix, suffix, uppercase == 1 ? 1 : 0);
}
