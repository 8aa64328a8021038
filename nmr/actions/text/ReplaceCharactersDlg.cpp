/*
 * Dialog for the three-row character replacement: each row's characters, replacement and case flag
 * are bound to a setting and a control, shown as a grid row, and handed to
 * CReplaceCharactersExecute.
 */
#include "actions/text/ReplaceCharactersDlg.h"

#include "settings/StringTable.h"
#include "actions/text/ReplaceCharactersExecute.h"
#include "actions/text/WholeTextFocus.h"

CReplaceCharactersDlg::CReplaceCharactersDlg() : CRenameDlg(26)
{
    PrefixedLastSelection();
    // Control ids match the CReplaceCharactersSettings enum: 1000 to 1005 for the edits, 1036 to
    // 1038 for the checkboxes.
    Int(StringId::IgnoreCase, ignoreCase1, 0).Control(1036);
    String(StringId::Find, characters1).Control(1000);
    String(StringId::Replace, replacement1).Control(1001);
    Int(StringId::IgnoreCase2, ignoreCase2, 0).Control(1037);
    String(StringId::Find2, characters2).Control(1002);
    String(StringId::Replace2, replacement2).Control(1003);
    // The third replacement has always been stored as "replace4".
    Int(StringId::IgnoreCase3, ignoreCase3, 0).Control(1038);
    String(StringId::Find3, characters3).Control(1004);
    String(StringId::Replace4, replacement3).Control(1005);
}

void CReplaceCharactersDlg::CreateControls()
{
    // Labels 1158 and 1157 head the first two columns; the checkbox column has none.
    AddRow({Label(1158, QStringLiteral("Replace these characters:")), Label(1157, QStringLiteral("With:"))});
    AddRow({Edit(1000), Edit(1001), Check(1036, QStringLiteral("Ignore case"))});
    AddRow({Edit(1002), Edit(1003), Check(1037, QStringLiteral("Ignore case"))});
    AddRow({Edit(1004), Edit(1005), Check(1038, QStringLiteral("Ignore case"))});
}

void CReplaceCharactersDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CReplaceCharactersDlg::BuildExecute(const ExecuteOptions& options)
{
    // Order matters: with "-" in rows 1 and 2, every "-" takes row 1's replacement and row 2's is
    // never used for it.
    const CReplaceCharactersExecute::Rows rows{{
        {characters1, replacement1, ignoreCase1},
        {characters2, replacement2, ignoreCase2},
        {characters3, replacement3, ignoreCase3},
    }};
    return std::make_unique<CReplaceCharactersExecute>(options, rows);
}
