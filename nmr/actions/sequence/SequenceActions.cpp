#include "actions/sequence/SequenceActions.h"

#include "actions/framework/PanelFactories.h"
#include "actions/sequence/AddAlphaAtBeginningDlg.h"
#include "actions/sequence/AddAlphaAtEndDlg.h"
#include "actions/sequence/AddDateAtBeginningDlg.h"
#include "actions/sequence/AddDateAtEndDlg.h"
#include "actions/sequence/AddFolderAtBeginningDlg.h"
#include "actions/sequence/AddFolderAtEndDlg.h"
#include "actions/sequence/AddNumberAnywhereDlg.h"
#include "actions/sequence/AddNumberAtBeginningDlg.h"
#include "actions/sequence/AddNumberAtEndDlg.h"
#include "actions/sequence/ProduceAlphabeticalListDlg.h"
#include "actions/sequence/ProduceNumberedListDlg.h"
#include "actions/sequence/ReformatNumberDlg.h"
#include "actions/sequence/RenameFromFileDlg.h"
#include "actions/sequence/RenumberDlg.h"
#include "actions/sequence/ToDateDlg.h"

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
    factories.Add<CToDateDlg>(66);
    factories.Add<CAddDateAtBeginningDlg>(70);
    factories.Add<CAddDateAtEndDlg>(72);
    factories.Add<CAddFolderAtBeginningDlg>(81);
    factories.Add<CAddFolderAtEndDlg>(114);
    factories.Add<CRenameFromFileDlg>(116);
}
