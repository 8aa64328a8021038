// A pass of RenamePass: every item of one list computed and confirmed, then moved (files first,
// folders at the end, deepest first) in the order that PassMoves.cpp works out; and what the
// answers to the questions of a pass do.
#include "engine/RenamePass.h"

#include "engine/FolderQueue.h"
#include "engine/MoveItem.h"
#include "engine/RenameJournal.h"
#include "settings/Registry.h"
#include "platform/Translate.h"

namespace {

const QString kIgnoreIncompleteWarning = QStringLiteral("IgnoreIncompleteWarning");

} // namespace

RenamePass::RenamePass(CExecute& owner) : action(owner)
{
}

RenamePass::~RenamePass() = default;

void RenamePass::Run(const std::vector<CFileDescriptor*>& items)
{
    // Only this pass writes the setting while it runs, so one read serves every item.
    if (action.settings)
        action.ignoreIncomplete = action.settings->ReadInt(kIgnoreIncompleteWarning) == 1 ? 1 : 0;
    CFolderQueue folders;
    folderHandles.Clear();
    std::vector<ItemMove> files;
    std::vector<ItemMove> folderMoves;
    for (CFileDescriptor* item : items) {
        if (!action.PassesFilter(*item))
            continue;
        std::unique_ptr<CFileDescriptor> result = ProposeResult(*item);
        if (!result)
            continue;
        if (action.previewMode) {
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
    if (!action.previewMode)
        RunMoves(files, folderMoves, folders);
}

// The transform's result, or null when there is nothing to do for the item.
std::unique_ptr<CFileDescriptor> RenamePass::ProposeResult(const CFileDescriptor& item)
{
    std::unique_ptr<CFileDescriptor> result = action.Transform(item);
    if (action.onItemComputed)
        action.onItemComputed(++action.itemsComputed);
    // Exact comparison: a change of letter case alone is a rename.
    const bool unchanged = result && result->name == item.name;
    if (!result || action.stopped)
        return nullptr;
    if (unchanged && !action.renameUnchanged && !action.previewMode) {
        // A run says so of an item left as it was for want of a value, as its preview does.
        if (result->incomplete)
            action.Interaction().LeftIncomplete();
        return nullptr;
    }
    if (DropIncomplete(*result)) {
        // The preview still shows why the item keeps its name; items reach the pass as mutable
        // records, only this signature holds them const.
        if (action.previewMode && action.copyDetails)
            result->MoveDetailsTo(const_cast<CFileDescriptor&>(item));
        return nullptr;
    }
    return result;
}

bool RenamePass::DropIncomplete(const CFileDescriptor& result)
{
    if (action.ignoreIncomplete || !result.incomplete)
        return false;
    action.ignoreIncomplete = action.Interaction().WarnIncomplete() ? 1 : 0;
    if (action.settings)
        action.settings->WriteInt(kIgnoreIncompleteWarning, action.ignoreIncomplete);
    return true;
}

void RenamePass::StorePreview(CFileDescriptor& item, CFileDescriptor& result)
{
    item.newName = result.name;
    if (action.copyDetails)
        result.MoveDetailsTo(item);
}

RenamePass::Confirmation RenamePass::Confirm(const CFileDescriptor& item, CFileDescriptor& result)
{
    ConfirmRequest request;
    action.PrepareConfirm(request, item, result);
    const RenameAnswer answer = action.Interaction().ConfirmRename(request);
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

// True when the result was changed and the move is to be tried again.
bool RenamePass::ResolveFailedMove(const CFileDescriptor& item, CFileDescriptor& result,
                                   const Platform::MoveOutcome& failure)
{
    if (!FlushJournal())
        return false;
    RenameInteraction& questions = action.Interaction();
    switch (failure.error) {
    case Platform::MoveError::Invalid:
        return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::Illegal, item.fullPath, result.name), item,
                           result);
    case Platform::MoveError::Exists:
        if (action.duplicateCounter == 1) {
            action.savedPart = result.part;
            return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::Duplicate, item.fullPath, result.name),
                               item, result);
        }
        // Numbering already began for this item: the next number, without asking again.
        result.SetPart(action.savedPart);
        return ApplyChoice({ChoiceAddNumberAndRename, {}}, item, result);
    case Platform::MoveError::TooLong:
        return ApplyChoice(questions.ResolveMoveError(MoveErrorKind::TooLong, item.fullPath, result.name), item,
                           result);
    default:
        if (ReportFailedMove(questions, item.fullPath, failure.code, Tr("The file cannot be renamed.")))
            Stop();
        return false;
    }
}

// "Rename" and "Rename All" take the name the user gave; "Rename All" also ends the confirmations.
bool RenamePass::TakeGivenName(const RenameAnswer& answer, CFileDescriptor& result)
{
    if (answer.choice != ChoiceRename && answer.choice != ChoiceRenameAll)
        return false;
    if (answer.choice == ChoiceRenameAll)
        action.renameAll = 1;
    result.SetName(answer.newName);
    return true;
}

bool RenamePass::ApplyChoice(const RenameAnswer& answer, const CFileDescriptor& item, CFileDescriptor& result)
{
    if (TakeGivenName(answer, result))
        return true;
    switch (answer.choice) {
    case ChoiceAddNumberAndRename: {
        // The item's own name is never free for it: a move onto it would change nothing and
        // report nothing, so the numbering passes over it.
        const QString unnumbered = result.part;
        do
            result.SetPart(unnumbered + action.duplicateSeparator + QString::number(action.duplicateCounter++));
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

void RenamePass::Stop()
{
    action.stopped = 1;
    action.renameAll = 0;
    movesHalted = 1;
}
