#include "actions/tags/TagsActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/PanelFactories.h"
#include "actions/tags/AddMp3TagsAtBeggining.h"
#include "actions/tags/AddMp3TagsAtEnd.h"
#include "actions/tags/AddTagsAtBeginning.h"
#include "actions/tags/AddTagsAtEnd.h"
#include "actions/tags/RenameUsingMp3Tags.h"

void RegisterTagsActions(PanelFactories& factories)
{
    factories.Add<CRenameUsingMp3Tags>(ActionId::RenameUsingMp3Tags);
    factories.Add<CAddMp3TagsAtBeggining>(ActionId::AddMp3TagsAtBeggining);
    factories.Add<CAddMp3TagsAtEnd>(ActionId::AddMp3TagsAtEnd);
    factories.Add<CAddTagsAtBeginning>(ActionId::AddTagsAtBeginning);
    factories.Add<CAddTagsAtEnd>(ActionId::AddTagsAtEnd);
}
