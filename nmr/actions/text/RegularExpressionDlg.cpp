#include "actions/text/RegularExpressionDlg.h"

#include "settings/StringTable.h"
#include "actions/text/ReplaceRegularExpressionExecute.h"
#include "actions/text/WholeTextFocus.h"

CRegularExpressionDlg::CRegularExpressionDlg() : CRenameDlg(101)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase, 0).Control(1036);
    String(StringId::Pattern, pattern).Control(1000);
    String(StringId::Substitution, substitution).Control(1001);
}

void CRegularExpressionDlg::CreateControls()
{
    AddRow({Label(1161, QStringLiteral("Pattern:")), Edit(1000)});
    AddRow({Check(1036, QStringLiteral("Ignore case"))});
    AddRow({Label(1162, QStringLiteral("Substitution:")), Edit(1001)});
}

void CRegularExpressionDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CRegularExpressionDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceRegularExpressionExecute>(options, pattern, substitution, ignoreCase);
}
