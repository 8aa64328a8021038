/*
 * Ties each insert and remove action id to the panel class the factories build for it. Each Add
 * call registers one id with one class in the PanelFactories the caller passes in.
 */
#include "panels/text/InsertRemovePanels.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelFactories.h"
#include "panels/framework/RenameDlg.h"
#include "panels/text/AddAnywhereDlg.h"
#include "panels/text/AddAtBeginningDlg.h"
#include "panels/text/AddAtEndDlg.h"
#include "panels/text/RemoveAnywhereDlg.h"
#include "panels/text/RemoveAtBeginningDlg.h"
#include "panels/text/RemoveAtEndDlg.h"
#include "panels/text/RemoveCharactersDlg.h"

void RegisterInsertRemovePanels(PanelFactories& factories)
{
    factories.Add<CAddAtBeginningDlg>(ActionId::AddAtBegin);
    factories.Add<CAddAtEndDlg>(ActionId::AddAtEnd);
    factories.Add<CAddAnywhereDlg>(ActionId::AddAnywhere);
    factories.Add<CRemoveAnywhereDlg>(ActionId::RemoveAnywhere);
    factories.Add<CRemoveAtBeginningDlg>(ActionId::RemoveAtBegin);
    factories.Add<CRemoveAtEndDlg>(ActionId::RemoveAtEnd);
    factories.Add<CRemoveCharactersDlg>(ActionId::RemoveCharacters);
    // Removing vowels is registered with the base CRenameDlg itself; no subclass adds controls for
    // it here.
    factories.Add<CRenameDlg>(ActionId::RemoveVowels);
}
