#include "actions/text/ReplaceActions.h"

#include "actions/framework/PanelFactories.h"
#include "actions/text/CompleteDlg.h"
#include "actions/text/ManuallyDlg.h"
#include "actions/text/RegularExpressionDlg.h"
#include "actions/text/ReplaceAnywhereDlg.h"
#include "actions/text/ReplaceAtBeginningDlg.h"
#include "actions/text/ReplaceAtEndDlg.h"
#include "actions/text/ReplaceCharactersDlg.h"
#include "actions/text/TruncateToDlg.h"
#include "actions/text/TruncateToMsDosFormatDlg.h"

void RegisterReplaceActions(PanelFactories& factories)
{
    factories.Add<CReplaceAtBeginningDlg>(18);
    factories.Add<CReplaceAtEndDlg>(17);
    factories.Add<CReplaceAnywhereDlg>(24);
    factories.Add<CReplaceCharactersDlg>(26);
    factories.Add<CTruncateToDlg>(9);
    factories.Add<CTruncateToMsDosFormatDlg>(129);
    factories.Add<CRegularExpressionDlg>(101);
    factories.Add<CCompleteDlg>(15);
    factories.Add<CManuallyDlg>(22);
}
