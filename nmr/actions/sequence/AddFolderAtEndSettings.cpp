#include "actions/sequence/AddFolderAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddFolderAtEndExecute.h"
#include "settings/StringTable.h"

CAddFolderAtEndSettings::CAddFolderAtEndSettings() : CActionSettings(ActionId::AddFolderAtEnd)
{
    // The box reads "leading" but keeps its value under "trailing", as the beginning action does.
    Int(StringId::Trailing, space, 0).Control(Space);
}

std::unique_ptr<CExecute> CAddFolderAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddFolderAtEndExecute>(options, space);
}
