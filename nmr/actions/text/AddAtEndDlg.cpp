/*
 * Dialog for appending one text to the part: the stored text is bound to edit 1000, focused
 * through FocusWithWholeText, and handed to the suffix algorithm.
 */
#include "actions/text/AddAtEndDlg.h"

#include "settings/StringTable.h"
#include "actions/text/AddAtEndExecute.h"
#include "actions/text/WholeTextFocus.h"

CAddAtEndDlg::CAddAtEndDlg() : CRenameDlg(6)
{
    PrefixedLastSelection();
    String(StringId::Add, text).Control(1000);
}

void CAddAtEndDlg::CreateControls()
{
    AddRow({Label(1137, QStringLiteral("Add:")), Edit(1000)});
}

void CAddAtEndDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CAddAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddAtEndExecute>(options, text);
}
