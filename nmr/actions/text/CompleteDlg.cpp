/*
 * Binds newText to a stored string and edit 1000, lays that edit out above a wrapped note, and
 * passes the text to a CCompleteExecute when the rename is built.
 */
#include "actions/text/CompleteDlg.h"

#include "settings/StringTable.h"
#include "actions/text/CompleteExecute.h"
#include "actions/text/WholeTextFocus.h"

CCompleteDlg::CCompleteDlg() : CRenameDlg(15)
{
    PrefixedLastSelection();
    String(StringId::New, newText).Control(1000);
}

void CCompleteDlg::CreateControls()
{
    AddRow({Label(1143, QStringLiteral("New name:")), Edit(1000)});
    QLabel* text = Label(1133, QStringLiteral("This option simply renames a file to a predefined name. This is only "
                                              "interesting on conjunction with the droplet feature."));
    text->setWordWrap(true);
    AddRow({text});
}

void CCompleteDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CCompleteDlg::BuildExecute(const ExecuteOptions& options)
{
    // CCompleteExecute keeps its own QString, so edits to newText after this call do not reach an
    // executor already built.
    return std::make_unique<CCompleteExecute>(options, newText);
}
