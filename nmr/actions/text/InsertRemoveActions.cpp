#include "actions/text/InsertRemoveActions.h"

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
    factories.Add<CAddAtBeginningDlg>(10);
    factories.Add<CAddAtEndDlg>(6);
    factories.Add<CAddAnywhereDlg>(77);
    factories.Add<CRemoveAnywhereDlg>(7);
    factories.Add<CRemoveAtBeginningDlg>(13);
    factories.Add<CRemoveAtEndDlg>(12);
    factories.Add<CRemoveCharactersDlg>(128);
    factories.Add<CRemoveVowelsDlg>(11);
}
