#include "actions/sequence/SequenceActions.h"

#include "actions/framework/ActionTable.h"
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
    factories.Add<CProduceNumberedListDlg>(ActionId::ProduceNumberedList);
    factories.Add<CAddNumberAtBeginningDlg>(ActionId::AddNumberAtBegin);
    factories.Add<CAddNumberAtEndDlg>(ActionId::AddNumberAtEnd);
    factories.Add<CRenumberDlg>(ActionId::Renumber);
    factories.Add<CReformatNumberDlg>(ActionId::ReformatNumber);
    factories.Add<CAddNumberAnywhereDlg>(ActionId::AddNumberAnywhere);
    factories.Add<CProduceAlphabeticalListDlg>(ActionId::ProduceAlphabeticalList);
    factories.Add<CAddAlphaAtBeginningDlg>(ActionId::AddAlphaAtBegin);
    factories.Add<CAddAlphaAtEndDlg>(ActionId::AddAlphaAtEnd);
    factories.Add<CToDateDlg>(ActionId::ToDate);
    factories.Add<CAddDateAtBeginningDlg>(ActionId::AddDateAtBegin);
    factories.Add<CAddDateAtEndDlg>(ActionId::AddDateAtEnd);
    factories.Add<CAddFolderAtBeginningDlg>(ActionId::AddFolderAtBegin);
    factories.Add<CAddFolderAtEndDlg>(ActionId::AddFolderAtEnd);
    factories.Add<CRenameFromFileDlg>(ActionId::RenameFromFile);
}
