#include "actions/tags/TagsActions.h"

#include "actions/framework/PanelFactories.h"
#include "actions/tags/AddMp3TagsAtBeggining.h"
#include "actions/tags/AddMp3TagsAtEnd.h"
#include "actions/tags/AddTagsAtBeginning.h"
#include "actions/tags/AddTagsAtEnd.h"
#include "actions/tags/RenameUsingMp3Tags.h"

void RegisterTagsActions(PanelFactories& factories)
{
    factories.Add<CRenameUsingMp3Tags>(125);
    factories.Add<CAddMp3TagsAtBeggining>(126);
    factories.Add<CAddMp3TagsAtEnd>(127);
    factories.Add<CAddTagsAtBeginning>(131);
    factories.Add<CAddTagsAtEnd>(132);
}
