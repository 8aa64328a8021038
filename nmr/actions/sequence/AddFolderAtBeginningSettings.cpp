/*
 * Stored settings for the folder-name-at-beginning action: the one space flag, kept under the
 * "trailing" key word and bound to control Space, goes straight to the algorithm.
 */
#include "actions/sequence/AddFolderAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddFolderAtBeginningExecute.h"
#include "settings/StringTable.h"

CAddFolderAtBeginningSettings::CAddFolderAtBeginningSettings() : CActionSettings(ActionId::AddFolderAtBegin)
{
    Int(StringId::Trailing, space, 0).Control(Space);
}

std::unique_ptr<CExecute> CAddFolderAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddFolderAtBeginningExecute>(options, space);
}
