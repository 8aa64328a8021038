/*
 * Binds selectText to a stored string and edit 1000, shows the edit above a wrapped note, and
 * passes the text to CManuallyExecute, which highlights it in each item's confirmation question.
 */
#include "actions/text/ManuallyDlg.h"

#include "settings/StringTable.h"
#include "actions/text/ManuallyExecute.h"
#include "actions/text/WholeTextFocus.h"

CManuallyDlg::CManuallyDlg() : CRenameDlg(22)
{
    PrefixedLastSelection();
    // Uses the same StringId::New key as the complete-rename panel's text.
    String(StringId::New, selectText).Control(1000);
}

void CManuallyDlg::CreateControls()
{
    AddRow({Label(1149, QStringLiteral("Select:")), Edit(1000)});
    QLabel* text = Label(1133, QStringLiteral("This option simply brings up the rename dialog box for each of the "
                                              "selected items, letting you do a manual rename."));
    text->setWordWrap(true);
    AddRow({text});
}

void CManuallyDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CManuallyDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CManuallyExecute>(options, selectText);
}
