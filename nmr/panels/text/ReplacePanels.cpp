/*
 * Ties each replace, regular-expression, truncation and whole-name action id to the panel class
 * built for it. The three find-and-replace actions share CFindReplaceDlg, which shows its
 * occurrence list only when the settings it receives ask for it.
 */
#include "panels/text/ReplacePanels.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelFactories.h"
#include "panels/framework/RenameDlg.h"
#include "panels/text/CompleteDlg.h"
#include "panels/text/FindReplaceDlg.h"
#include "panels/text/ManuallyDlg.h"
#include "panels/text/RegularExpressionDlg.h"
#include "panels/text/ReplaceCharactersDlg.h"
#include "panels/text/TruncateToDlg.h"
#include "panels/text/TruncateToMsDosFormatDlg.h"

void RegisterReplacePanels(PanelFactories& factories)
{
    factories.Add<CFindReplaceDlg>(ActionId::ReplaceAtBegin);
    factories.Add<CFindReplaceDlg>(ActionId::ReplaceAtEnd);
    factories.Add<CFindReplaceDlg>(ActionId::ReplaceAnywhere);
    factories.Add<CReplaceCharactersDlg>(ActionId::ReplaceCharacters);
    factories.Add<CTruncateToDlg>(ActionId::Truncate);
    factories.Add<CTruncateToMsDosFormatDlg>(ActionId::TruncateToMsDos);
    factories.Add<CRegularExpressionDlg>(ActionId::RegularExpression);
    factories.Add<CCompleteDlg>(ActionId::Complete);
    factories.Add<CManuallyDlg>(ActionId::Manually);
}
