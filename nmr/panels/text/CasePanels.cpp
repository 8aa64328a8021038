/*
 * Registers the panel of each case and text action. Lowercase, Capital, Uppercase, Revert and
 * SwapWords get the plain CRenameDlg. Title case, camel-case expansion, proper case and encoding
 * repair each get a panel class of their own.
 */
#include "panels/text/CasePanels.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelFactories.h"
#include "panels/framework/RenameDlg.h"
#include "panels/text/ExpandCamelCaseDlg.h"
#include "panels/text/PropercaseDlg.h"
#include "panels/text/RenameTitleCase2Dlg.h"
#include "panels/text/RepairEncodingDlg.h"

void RegisterCasePanels(PanelFactories& factories)
{
    factories.Add<CRenameDlg>(ActionId::Lowercase);
    factories.Add<CRenameDlg>(ActionId::Capital);
    factories.Add<CRenameTitleCase2Dlg>(ActionId::RenameTitleCase);
    factories.Add<CRenameDlg>(ActionId::Uppercase);
    factories.Add<CExpandCamelCaseDlg>(ActionId::ExpandCamelCase);
    factories.Add<CPropercaseDlg>(ActionId::Propercase);
    factories.Add<CRenameDlg>(ActionId::Revert);
    factories.Add<CRenameDlg>(ActionId::SwapWords);
    factories.Add<CRepairEncodingDlg>(ActionId::RepairEncoding);
}
