/*
 * Panel form of the add/subtract action. Padding, amount and the Add/Subtract choice are bound to
 * controls and laid out as one inline row plus the padding row.
 */
#include "actions/sequence/ReformatNumberDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/ReformatNumberExecute.h"

CReformatNumberDlg::CReformatNumberDlg() : CSequenceDlg(25, Counting::Digits, 1)
{
    DeclarePadding();
    String(StringId::Number, amount, QStringLiteral("0")).Control(SequenceControl::Amount);
    Int(StringId::Add, calculation, 0).Control(SequenceControl::Calculations);
    DeclareOrder(0);
}

void CReformatNumberDlg::CreateSequenceControls()
{
    AddInlineRow(Label(SequenceControl::CalculationsLabel, QStringLiteral("Calculations:")),
                 {Combo(SequenceControl::Calculations, {QStringLiteral("Add"), QStringLiteral("Subtract")}),
                  Edit(SequenceControl::Amount, true),
                  Label(SequenceControl::AmountUnit, QStringLiteral("to existing number"))});
    AddPaddingRow();
}

std::unique_ptr<CExecute> CReformatNumberDlg::BuildExecute(const ExecuteOptions& options)
{
    // The combo index is inverted into the execute's flag: item 0 "Add" gives add 1, and item 1
    // "Subtract" gives 0.
    const int add = calculation == 0 ? 1 : 0;
    // digits carries the padding text.
    return std::make_unique<CReformatNumberExecute>(options, SortOrder(), SortWithinFolders(), digits, add, amount);
}
