#include "actions/sequence/SequenceActions.h"

#include "actions/framework/PanelFactories.h"
#include "actions/sequence/AddAlphaAtBeginningDlg.h"
#include "actions/sequence/AddAlphaAtEndDlg.h"
#include "actions/sequence/AddNumberAnywhereDlg.h"
#include "actions/sequence/AddNumberAtBeginningDlg.h"
#include "actions/sequence/AddNumberAtEndDlg.h"
#include "actions/sequence/ProduceAlphabeticalListDlg.h"
#include "actions/sequence/ProduceNumberedListDlg.h"
#include "actions/sequence/ReformatNumberDlg.h"
#include "actions/sequence/RenumberDlg.h"

void RegisterSequenceActions(PanelFactories& factories)
{
    factories.Add<CProduceNumberedListDlg>(21);
    factories.Add<CAddNumberAtBeginningDlg>(19);
    factories.Add<CAddNumberAtEndDlg>(20);
    factories.Add<CRenumberDlg>(75);
    factories.Add<CReformatNumberDlg>(25);
    factories.Add<CAddNumberAnywhereDlg>(88);
    factories.Add<CProduceAlphabeticalListDlg>(74);
    factories.Add<CAddAlphaAtBeginningDlg>(82);
    factories.Add<CAddAlphaAtEndDlg>(85);
}
