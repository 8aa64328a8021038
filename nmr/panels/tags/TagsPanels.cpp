/*
 * Registers the panel of each tag action: the three music tag actions share CMusicTagsDlg, and the
 * two image tag actions share CAddTagsDlg.
 */
#include "panels/tags/TagsPanels.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelFactories.h"
#include "panels/tags/AddTagsDlg.h"
#include "panels/tags/MusicTagsDlg.h"

void RegisterTagsPanels(PanelFactories& factories)
{
    factories.Add<CMusicTagsDlg>(ActionId::RenameUsingMp3Tags);
    factories.Add<CMusicTagsDlg>(ActionId::AddMp3TagsAtBeggining);
    factories.Add<CMusicTagsDlg>(ActionId::AddMp3TagsAtEnd);
    factories.Add<CAddTagsDlg>(ActionId::AddTagsAtBeginning);
    factories.Add<CAddTagsDlg>(ActionId::AddTagsAtEnd);
}
