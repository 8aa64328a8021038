/*
 * Maps each action id of this group to the panel class that PanelFactories builds for it. Most
 * numbering and lettering actions share CSequenceDlg; four subclasses add rows of their own.
 */
#include "panels/sequence/SequencePanels.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelFactories.h"
#include "panels/sequence/AddFolderAtBeginningDlg.h"
#include "panels/sequence/AddFolderAtEndDlg.h"
#include "panels/sequence/AddNumberAnywhereDlg.h"
#include "panels/sequence/DateDlg.h"
#include "panels/sequence/RenameFromFileDlg.h"
#include "panels/sequence/SequenceDlg.h"

void RegisterSequencePanels(PanelFactories& factories)
{
    // The sequence panel lays out the rows of whatever its settings declare.
    factories.Add<CSequenceDlg>(ActionId::ProduceNumberedList);
    factories.Add<CSequenceDlg>(ActionId::AddNumberAtBegin);
    factories.Add<CSequenceDlg>(ActionId::AddNumberAtEnd);
    factories.Add<CSequenceDlg>(ActionId::Renumber);
    factories.Add<CSequenceDlg>(ActionId::ReformatNumber);
    // Only this action needs the extra position and occurrence rows, so it has its own subclass.
    factories.Add<CAddNumberAnywhereDlg>(ActionId::AddNumberAnywhere);
    factories.Add<CSequenceDlg>(ActionId::ProduceAlphabeticalList);
    factories.Add<CSequenceDlg>(ActionId::AddAlphaAtBegin);
    factories.Add<CSequenceDlg>(ActionId::AddAlphaAtEnd);
    // One date panel serves all three date actions; whether it shows a space check box depends on
    // their settings.
    factories.Add<CDateDlg>(ActionId::ToDate);
    factories.Add<CDateDlg>(ActionId::AddDateAtBegin);
    factories.Add<CDateDlg>(ActionId::AddDateAtEnd);
    factories.Add<CAddFolderAtBeginningDlg>(ActionId::AddFolderAtBegin);
    factories.Add<CAddFolderAtEndDlg>(ActionId::AddFolderAtEnd);
    // The list-file panel reads its list as soon as a path is known.
    factories.Add<CRenameFromFileDlg>(ActionId::RenameFromFile);
}
