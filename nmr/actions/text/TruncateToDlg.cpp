/*
 * Dialog panel of the truncate action. The constructor binds keepText to the stored Truncate
 * string (default "1") and to edit control 1000. CreateControls lays out the "Leave: … characters"
 * row, and BuildExecute turns the text into a count with KeepCount.
 */
#include "actions/text/TruncateToDlg.h"

#include "settings/StringTable.h"
#include "actions/text/TextPosition.h"
#include "actions/text/TruncateToExecute.h"
#include "actions/text/WholeTextFocus.h"

#include <algorithm>

CTruncateToDlg::CTruncateToDlg() : CRenameDlg(9)
{
    PrefixedLastSelection();
    String(StringId::Truncate, keepText, QStringLiteral("1")).Control(1000);
}

void CTruncateToDlg::CreateControls()
{
    AddRow({Label(1164, QStringLiteral("Leave:")), Edit(1000, true), Label(1148, QStringLiteral("characters"))});
}

void CTruncateToDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

int CTruncateToDlg::KeepCount(const QString& keepText)
{
    // all_of is true for an empty range, so the isEmpty test is needed: ReadNumber would read an
    // empty field as 0 and cut every non-empty part to nothing.
    if (keepText.isEmpty() || !std::all_of(keepText.begin(), keepText.end(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    // More digits than an int holds saturate: longer than any name, so nothing is cut.
    return TextPosition::ReadNumber(keepText);
}

std::unique_ptr<CExecute> CTruncateToDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CTruncateToExecute>(options, KeepCount(keepText));
}
