#include "actions/text/CaseActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/PanelFactories.h"
#include "actions/text/CapitalDlg.h"
#include "actions/text/ExpandCamelCaseDlg.h"
#include "actions/text/LowercaseDlg.h"
#include "actions/text/PropercaseDlg.h"
#include "actions/text/RenameTitleCase2Dlg.h"
#include "actions/text/RepairEncodingDlg.h"
#include "actions/text/RevertDlg.h"
#include "actions/text/SwapWordsDlg.h"
#include "actions/text/UppercaseDlg.h"

void RegisterCaseActions(PanelFactories& factories)
{
    factories.Add<CLowercaseDlg>(ActionId::Lowercase);
    factories.Add<CCapitalDlg>(ActionId::Capital);
    factories.Add<CRenameTitleCase2Dlg>(ActionId::RenameTitleCase);
    factories.Add<CUppercaseDlg>(ActionId::Uppercase);
    factories.Add<CExpandCamelCaseDlg>(ActionId::ExpandCamelCase);
    factories.Add<CPropercaseDlg>(ActionId::Propercase);
    factories.Add<CRevertDlg>(ActionId::Revert);
    factories.Add<CSwapWordsDlg>(ActionId::SwapWords);
    factories.Add<CRepairEncodingDlg>(ActionId::RepairEncoding);
}
