// The rename pass of CExecute: every item of one list computed and confirmed, then moved (files
// first, folders at the end, deepest first) in the order that PassMoves.cpp works out.
#include "engine/Execute.h"

#include "engine/FolderQueue.h"
#include "engine/MoveItem.h"
#include "platform/FileNames.h"
#include "settings/Registry.h"

namespace {

const QString kIgnoreIncompleteWarning = QStringLiteral("IgnoreIncompleteWarning");

} // namespace

QString CExecute::EntryPath(const CFileDescriptor& item, const QString& name)
{
    return name == item.name ? item.fullPath : item.folder + u'/' + name;
}

// Every move of a pass stays inside the folder the item was listed in, opened only while it is
// still that folder: a folder swapped for a link (or another folder) since moves nothing.
Platform::MoveOutcome CExecute::MoveWithin(const CFileDescriptor& item, const QString& fromName,
                                           const QString& newName, const Platform::FileIdentity& expected)
{
    const bool ownName = fromName == item.name;
    if (ownName && item.name.isEmpty())
        return Platform::MoveWithoutOverwrite(item.fullPath, newName);
    const int folder = folderHandles.Open(item.folder, item.folderIdentity);
    if (folder < 0)
        return {Platform::MoveError::Other, errno};
    const QByteArray oldName = ownName && !item.rawName.isEmpty() ? item.rawName : Platform::EncodeName(fromName);
    if (expected.Known() && !expected.SameItem(Platform::ReadIdentityAt(folder, oldName)))
        return {Platform::MoveError::Other, ESTALE};
    return Platform::MoveWithoutOverwriteAt(folder, oldName, fromName, newName);
}

void CExecute::RenamePass(const ItemRefs& items)
{
    // Only this pass writes the setting while it runs, so one read serves every item.
    if (settings)
        ignoreIncomplete = settings->ReadInt(kIgnoreIncompleteWarning) == 1 ? 1 : 0;
    CFolderQueue folders;
    folderHandles.Clear();
    std::vector<ItemMove> files;
    std::vector<ItemMove> folderMoves;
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
        if (item->isFolder) {
            folders.Insert({item->fullPath, result->fullPath, result->name, folderMoves.size()});
            folderMoves.push_back({item, std::move(result)});
        } else {
            files.push_back({item, std::move(result)});
        }
    }
    if (!previewMode)
        RunMoves(files, folderMoves, folders);
}

// The transform's result, or null when there is nothing to do for the item.
std::unique_ptr<CFileDescriptor> CExecute::ProposeResult(const CFileDescriptor& item)
{
    std::unique_ptr<CFileDescriptor> result = Transform(item);
    if (onItemComputed)
        onItemComputed(++itemsComputed);
    // Exact comparison: a change of letter case alone is a rename.
    const bool unchanged = result && result->name == item.name;
    if (!result || stopped)
        return nullptr;
    if (unchanged && !renameUnchanged && !previewMode) {
        // A run says so of an item left as it was for want of a value, as its preview does.
        if (result->incomplete)
            Interaction().LeftIncomplete();
        return nullptr;
    }
    if (DropIncomplete(*result)) {
        // The preview still shows why the item keeps its name; items reach the pass as mutable
        // records, only this signature holds them const.
        if (previewMode && copyDetails)
            result->MoveDetailsTo(const_cast<CFileDescriptor&>(item));
        return nullptr;
    }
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
// "Add Number and Rename" ends with the item. fromName is where the item is now in its folder: its
// own name, or the temporary name it stepped aside to.
bool CExecute::MoveFile(const CFileDescriptor& item, CFileDescriptor& result, const QString& fromName,
                        JournalSlot& slot)
{
    bool moved = false;
    const QString from = EntryPath(item, fromName);
    for (;;) {
        if (!Journal(slot, from, result.fullPath))
            break; // kept rather than moved without its undo
        const Platform::MoveOutcome outcome = MoveWithin(item, fromName, result.name);
        if (outcome.Ok()) {
            JournalDone(slot);
            moved = true;
            break;
        }
        const bool again = ResolveFailedMove(item, result, outcome);
        folderHandles.Clear(); // the folders are looked up again after a question
        if (!again)
            break;
    }
    duplicateCounter = 1;
    return moved;
}

// True when the result was changed and the move is to be tried again.
bool CExecute::ResolveFailedMove(const CFileDescriptor& item, CFileDescriptor& result,
                                 const Platform::MoveOutcome& failure)
{
    if (!FlushJournal())
        return false;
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
        if (ReportFailedMove(questions, item.fullPath, failure.code, QStringLiteral("The file cannot be renamed.")))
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
            result.SetPart(unnumbered + duplicateSeparator + QString::number(duplicateCounter++));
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
    movesHalted = 1;
}

