// The rename pass of CExecute: one list of items, files moved at once, folders at the end.
#include "engine/Execute.h"

#include "engine/FolderQueue.h"
#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/MoveFile.h"
#include "settings/Registry.h"

#include <cerrno>

namespace {

const QString kIgnoreIncompleteWarning = QStringLiteral("IgnoreIncompleteWarning");

// The old name on disk is not UTF-8: the path cannot address it, so it is never handed to the
// system, where it might name a different item.
Platform::MoveOutcome MoveItem(const QString& oldPath, bool undecodableName, const QString& newName)
{
    if (undecodableName)
        return {Platform::MoveError::Other, EILSEQ};
    return Platform::MoveWithoutOverwrite(oldPath, newName);
}

// The same for an item of a folder, relative to the folder opened once for all its items.
Platform::MoveOutcome MoveItemIn(Platform::FolderHandles& folders, const CFileDescriptor& item,
                                 const QString& newName)
{
    if (item.undecodableName || item.name.isEmpty())
        return MoveItem(item.fullPath, item.undecodableName, newName);
    const int folder = folders.Open(item.folder);
    if (folder < 0) // the path tells why
        return MoveItem(item.fullPath, false, newName);
    const QByteArray oldName = item.rawName.isEmpty() ? Platform::EncodeName(item.name) : item.rawName;
    return Platform::MoveWithoutOverwriteAt(folder, oldName, item.name, newName);
}

} // namespace

void CExecute::RenamePass(const ItemRefs& items)
{
    // Only this pass writes the setting while it runs, so one read serves every item.
    if (settings)
        ignoreIncomplete = settings->ReadInt(kIgnoreIncompleteWarning) == 1 ? 1 : 0;
    CFolderQueue folders;
    folderHandles.Clear();
    for (CFileDescriptor* item : items) {
        if (!PassesFilter(*item))
            continue;
        std::unique_ptr<CFileDescriptor> result = ProposeResult(*item);
        if (!result)
            continue;
        if (previewMode) {
            StorePreview(*item, *result);
            continue;
        }
        if (confirmEach && !renameAll) {
            const Confirmation answer = Confirm(*item, *result);
            if (answer == Confirmation::StopPass)
                return; // the queued folders are given up with the pass
            if (answer == Confirmation::Drop)
                continue;
        }
        if (item->isFolder)
            folders.Insert({item->fullPath, result->fullPath, result->name, item->undecodableName});
        else
            MoveFile(*item, *result);
    }
    RenameQueuedFolders(folders);
}

// The transform's result, or null when there is nothing to do for the item.
std::unique_ptr<CFileDescriptor> CExecute::ProposeResult(const CFileDescriptor& item)
{
    std::unique_ptr<CFileDescriptor> result = Transform(item);
    if (onItemComputed)
        onItemComputed(++itemsComputed);
    // Exact comparison: a change of letter case alone is a rename.
    const bool unchanged = result && result->name == item.name;
    if (!result || stopped || (unchanged && !renameUnchanged && !previewMode))
        return nullptr;
    if (DropIncomplete(*result))
        return nullptr;
    return result;
}

bool CExecute::DropIncomplete(const CFileDescriptor& result)
{
    if (ignoreIncomplete || !result.incomplete)
        return false;
    ignoreIncomplete = Interaction().WarnIncomplete() ? 1 : 0;
    if (settings)
        settings->WriteInt(kIgnoreIncompleteWarning, ignoreIncomplete);
    return true;
}

void CExecute::StorePreview(CFileDescriptor& item, CFileDescriptor& result)
{
    item.newName = result.name;
    if (copyDetails)
        result.MoveDetailsTo(item);
}

CExecute::Confirmation CExecute::Confirm(const CFileDescriptor& item, CFileDescriptor& result)
{
    ConfirmRequest request;
    PrepareConfirm(request, item, result);
    const RenameAnswer answer = Interaction().ConfirmRename(request);
    // The answer may have taken long enough for folders to move: they are looked up again.
    folderHandles.Clear();
    if (TakeGivenName(answer, result))
        return Confirmation::Rename;
    if (answer.choice == ChoiceSkipAll) {
        Stop();
        return Confirmation::StopPass;
    }
    return Confirmation::Drop;
}

// Tries until the move succeeds or the item is given up; either way the numbering of
// "Add Number and Rename" ends with the item.
void CExecute::MoveFile(const CFileDescriptor& item, CFileDescriptor& result)
{
    for (;;) {
        const Platform::MoveOutcome outcome = MoveItemIn(folderHandles, item, result.name);
        if (outcome.Ok())
            break;
        const bool again = ResolveFailedMove(item, result, outcome);
        folderHandles.Clear(); // the folders are looked up again after a question
        if (!again)
            break;
    }
    duplicateCounter = 1;
}

// True when the result was changed and the move is to be tried again.
bool CExecute::ResolveFailedMove(const CFileDescriptor& item, CFileDescriptor& result,
                                 const Platform::MoveOutcome& failure)
{
    RenameInteraction& questions = Interaction();
    switch (failure.error) {
    case Platform::MoveError::Invalid:
        return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::Illegal, item.fullPath, result.name), item,
                           result);
    case Platform::MoveError::Exists:
        if (duplicateCounter == 1) {
            savedPart = result.part;
            return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::Duplicate, item.fullPath, result.name),
                               item, result);
        }
        // Numbering already began for this item: the next number, without asking again.
        result.SetPart(savedPart);
        return ApplyChoice({ChoiceAddNumberAndRename, {}}, item, result);
    case Platform::MoveError::TooLong:
        return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::TooLong, item.fullPath, result.name), item,
                           result);
    default:
        if (questions.ReportOsError(item.fullPath, failure.code, QStringLiteral("Cannot rename"),
                                    QStringLiteral("The file cannot be renamed.")) == ChoiceSkipAll)
            Stop();
        return false;
    }
}

// "Rename" and "Rename All" take the name the user gave; "Rename All" also ends the confirmations.
bool CExecute::TakeGivenName(const RenameAnswer& answer, CFileDescriptor& result)
{
    if (answer.choice != ChoiceRename && answer.choice != ChoiceRenameAll)
        return false;
    if (answer.choice == ChoiceRenameAll)
        renameAll = 1;
    result.SetName(answer.newName);
    return true;
}

bool CExecute::ApplyChoice(const RenameAnswer& answer, const CFileDescriptor& item, CFileDescriptor& result)
{
    if (TakeGivenName(answer, result))
        return true;
    switch (answer.choice) {
    case ChoiceAddNumberAndRename: {
        // The item's own name is never free for it: a move onto it would change nothing and
        // report nothing, so the numbering passes over it.
        const QString unnumbered = result.part;
        do
            result.SetPart(unnumbered + QString::number(duplicateCounter++));
        while (result.name == item.name);
        return true;
    }
    case ChoiceSkipAll:
        Stop();
        return false;
    default:
        return false;
    }
}

void CExecute::Stop()
{
    stopped = 1;
    renameAll = 0;
}

// No retry for folders; each is tried, also after "Skip All".
void CExecute::RenameQueuedFolders(const CFolderQueue& folders)
{
    folderHandles.Clear(); // folders are moved by their paths
    for (const CFolderQueue::Entry& folder : folders) {
        const Platform::MoveOutcome outcome = MoveItem(folder.oldPath, folder.undecodableName, folder.newName);
        if (outcome.Ok())
            continue;
        if (Interaction().ReportOsError(folder.oldPath, outcome.code, QStringLiteral("Cannot rename"),
                                        Platform::ErrorText(outcome.code).left(1024)) == ChoiceSkipAll)
            Stop();
    }
}
