#include "actions/text/ReplaceActions.h"

#include "actions/framework/ActionTable.h"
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
    factories.Add<CReplaceAtBeginningDlg>(ActionId::ReplaceAtBegin);
    factories.Add<CReplaceAtEndDlg>(ActionId::ReplaceAtEnd);
    factories.Add<CReplaceAnywhereDlg>(ActionId::ReplaceAnywhere);
    factories.Add<CReplaceCharactersDlg>(ActionId::ReplaceCharacters);
    factories.Add<CTruncateToDlg>(ActionId::Truncate);
    factories.Add<CTruncateToMsDosFormatDlg>(ActionId::TruncateToMsDos);
    factories.Add<CRegularExpressionDlg>(ActionId::RegularExpression);
    factories.Add<CCompleteDlg>(ActionId::Complete);
    factories.Add<CManuallyDlg>(ActionId::Manually);
}
