/*
 * Registers a settings factory under each of the five tag action ids: renaming by music tags, the
 * two music tag additions at beginning or end, and the two tag additions at beginning or end. Each
 * id is paired with its own settings class.
 */
#include "actions/tags/TagsActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsFactories.h"
#include "actions/tags/AddMp3TagsAtBegginingSettings.h"
#include "actions/tags/AddMp3TagsAtEndSettings.h"
#include "actions/tags/AddTagsAtBeginningSettings.h"
#include "actions/tags/AddTagsAtEndSettings.h"
#include "actions/tags/RenameUsingMp3TagsSettings.h"

void RegisterTagsSettings(SettingsFactories& factories)
{
    factories.Add<CRenameUsingMp3TagsSettings>(ActionId::RenameUsingMp3Tags);
    factories.Add<CAddMp3TagsAtBegginingSettings>(ActionId::AddMp3TagsAtBeggining);
    factories.Add<CAddMp3TagsAtEndSettings>(ActionId::AddMp3TagsAtEnd);
    factories.Add<CAddTagsAtBeginningSettings>(ActionId::AddTagsAtBeginning);
    factories.Add<CAddTagsAtEndSettings>(ActionId::AddTagsAtEnd);
}
