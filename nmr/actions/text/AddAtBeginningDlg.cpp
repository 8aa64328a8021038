/*
 * Dialog for putting one text in front of the part: the stored text is bound to edit 1000, which
 * gets the initial focus through FocusWithWholeText, and BuildExecute hands it to the prefix
 * algorithm.
 */
#include "actions/text/AddAtBeginningDlg.h"

#include "settings/StringTable.h"
#include "actions/text/AddAtBeginningExecute.h"
#include "actions/text/WholeTextFocus.h"

CAddAtBeginningDlg::CAddAtBeginningDlg() : CRenameDlg(10)
{
    PrefixedLastSelection();
    String(StringId::Add, text).Control(1000);
}

void CAddAtBeginningDlg::CreateControls()
{
    AddRow({Label(1137, QStringLiteral("Add:")), Edit(1000)});
}

void CAddAtBeginningDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CAddAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddAtBeginningExecute>(options, text);
}
