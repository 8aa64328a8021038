/*
 * Keeps the list path and the name map read from it, and rereads the file only when needed.
 * BuildExecute reads the file whenever no panel is attached or the map belongs to another path.
 * With a panel, the result of that read goes to showRead and the build goes on with whatever map
 * is current. Without one, a failed read stores a message in failure and builds nothing.
 */
#include "actions/sequence/RenameFromFileSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/RenameFromFileExecute.h"
#include "settings/StringTable.h"
#include "platform/Translate.h"

CRenameFromFileSettings::CRenameFromFileSettings()
    : CActionSettings(ActionId::RenameFromFile), statusText(NameList::StatusText(*nameMap, false))
{
    PrefixedLastSelection();
    String(StringId::RenameFromFileList, listPath).Control(Path);
}

NameList::LoadResult CRenameFromFileSettings::LoadNameList(const QString& path)
{
    // Recorded before reading, so HasRead is true for this path even after a failed read, and a
    // panel's build does not read the same file again.
    attemptedPath = path;
    attempted = true;
    failure.clear();
    using Outcome = NameList::LoadResult::Outcome;
    // Read into a new map so that a failed read leaves the current one, which algorithm objects
    // may still share, untouched.
    auto fresh = std::make_shared<NameMap>();
    const NameList::LoadResult result = NameList::LoadNameListFile(path, *fresh);
    if (result.outcome == Outcome::Loaded) {
        nameMap = std::move(fresh);
        statusText = NameList::StatusText(*nameMap, true);
    } else if (result.outcome == Outcome::NotUtf8 || result.outcome == Outcome::WrongColumns) {
        ClearNameList();
    }
    return result;
}

void CRenameFromFileSettings::ClearNameList()
{
    nameMap = std::make_shared<NameMap>();
    statusText = NameList::StatusText(*nameMap, false);
}

std::unique_ptr<CExecute> CRenameFromFileSettings::BuildExecute(const ExecuteOptions& options)
{
    // A run without a panel reads the list as it is now.
    if (!showRead || !HasRead(listPath)) {
        const NameList::LoadResult result = LoadNameList(listPath);
        if (showRead) {
            showRead(result);
        } else if (result.outcome != NameList::LoadResult::Outcome::Loaded) {
            // Nobody would see it, and the run would rename nothing without a word.
            failure = listPath.isEmpty()
                          ? Tr("no list file is set; set \"%1\"").arg(ValueNameOf(StringId::RenameFromFileList))
                          : listPath + QStringLiteral(": ") + result.message;
            return nullptr;
        }
    }
    auto execute = std::make_unique<CRenameFromFileExecute>(options, nameMap);
    execute->onMatches = showMatches;
    return execute;
}
