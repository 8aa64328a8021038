#include "actions/text/InsertRemoveActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/PanelFactories.h"
#include "actions/text/AddAnywhereDlg.h"
#include "actions/text/AddAtBeginningDlg.h"
#include "actions/text/AddAtEndDlg.h"
#include "actions/text/RemoveAnywhereDlg.h"
#include "actions/text/RemoveAtBeginningDlg.h"
#include "actions/text/RemoveAtEndDlg.h"
#include "actions/text/RemoveCharactersDlg.h"
#include "actions/text/RemoveVowelsDlg.h"

void RegisterInsertRemoveActions(PanelFactories& factories)
{
    factories.Add<CAddAtBeginningDlg>(ActionId::AddAtBegin);
    factories.Add<CAddAtEndDlg>(ActionId::AddAtEnd);
    factories.Add<CAddAnywhereDlg>(ActionId::AddAnywhere);
    factories.Add<CRemoveAnywhereDlg>(ActionId::RemoveAnywhere);
    factories.Add<CRemoveAtBeginningDlg>(ActionId::RemoveAtBegin);
    factories.Add<CRemoveAtEndDlg>(ActionId::RemoveAtEnd);
    factories.Add<CRemoveCharactersDlg>(ActionId::RemoveCharacters);
    factories.Add<CRemoveVowelsDlg>(ActionId::RemoveVowels);
}
