#include "actions/text/CaseActions.h"

#include "actions/framework/PanelFactories.h"
#include "actions/text/CapitalDlg.h"
#include "actions/text/ExpandCamelCaseDlg.h"
#include "actions/text/LowercaseDlg.h"
#include "actions/text/PropercaseDlg.h"
#include "actions/text/RenameTitleCase2Dlg.h"
#include "actions/text/RevertDlg.h"
#include "actions/text/SwapWordsDlg.h"
#include "actions/text/UppercaseDlg.h"

void RegisterCaseActions(PanelFactories& factories)
{
    factories.Add<CLowercaseDlg>(4);
    factories.Add<CCapitalDlg>(83);
    factories.Add<CRenameTitleCase2Dlg>(79);
    factories.Add<CUppercaseDlg>(5);
    factories.Add<CExpandCamelCaseDlg>(115);
    factories.Add<CPropercaseDlg>(23);
    factories.Add<CRevertDlg>(89);
    factories.Add<CSwapWordsDlg>(90);
}
