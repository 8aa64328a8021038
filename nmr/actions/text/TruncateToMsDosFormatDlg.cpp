/*
 * Dialog panel of the 8.3 truncation action. It has no setting of its own, only a wrapped note
 * (control 1133) and an info button (1190). BuildExecute creates a CTruncateToMsDosFormatExecute
 * from the run's options.
 */
#include "actions/text/TruncateToMsDosFormatDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/TruncateToMsDosFormatExecute.h"

CTruncateToMsDosFormatDlg::CTruncateToMsDosFormatDlg() : CRenameDlg(ActionId::TruncateToMsDos)
{
}

void CTruncateToMsDosFormatDlg::CreateControls()
{
    QLabel* text = Label(1133, QStringLiteral("Truncate the file names to MS DOS format with 8 characters before "
                                              "the dot and 3 characters after the dot."));
    // Wrapping keeps the long note within the panel's width.
    text->setWordWrap(true);
    AddRow({text});
    // The information button has no action.
    AddRow({Button(1190, QStringLiteral("i"))});
}

std::unique_ptr<CExecute> CTruncateToMsDosFormatDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CTruncateToMsDosFormatExecute>(options);
}
