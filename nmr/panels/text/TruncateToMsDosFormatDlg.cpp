/*
 * Builds the DOS 8.3 truncation panel, which has nothing to set. It shows a wrapping note on the
 * format and an "i" button, and has no focus override.
 */
#include "panels/text/TruncateToMsDosFormatDlg.h"
#include "platform/Translate.h"

using C = CTruncateToMsDosFormatSettings;

CTruncateToMsDosFormatDlg::CTruncateToMsDosFormatDlg(std::unique_ptr<CActionSettings> values)
    : CRenameDlg(std::move(values))
{
}

void CTruncateToMsDosFormatDlg::CreateControls()
{
    QLabel* text = Label(C::Note, Tr("Truncate the file names to MS DOS format with 8 characters before "
                                                 "the dot and 3 characters after the dot."));
    text->setWordWrap(true);
    AddRow({text});
    // The information button has no action.
    AddRow({Button(C::InfoButton, QStringLiteral("i"))});
}
