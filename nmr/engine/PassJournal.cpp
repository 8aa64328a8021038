// The undo journal of a run's passes: every move planned and written before the first of them
// happens, a move that changes on the way written again before it happens, each one marked done.
#include "engine/RenamePass.h"

#include "engine/MoveOrder.h"
#include "engine/RenameJournal.h"
#include "platform/FileNames.h"
#include "platform/Translate.h"

#include <sys/stat.h>

// Which item a move takes, read in the folder it was listed in: the undo moves back only that one.
Platform::FileIdentity RenamePass::IdentityOf(const CFileDescriptor& item)
{
    if (item.listedInode != 0 && item.folderIdentity.Known())
        return {item.folderIdentity.device, item.listedInode, S_IFREG, 0};
    const int folder = folderHandles.Open(item.folder, item.folderIdentity);
    if (folder < 0)
        return {};
    return Platform::ReadIdentityAt(folder, item.rawName.isEmpty() ? Platform::EncodeName(item.name) : item.rawName);
}

bool RenamePass::OpenJournal(const std::vector<ItemMove*>& order, const std::vector<PlannedMove>& moves,
                             const std::vector<MoveStep>& steps, const std::vector<QString>& temporaryNames,
                             std::vector<JournalSlot>& journalSlots)
{
    // Folders are checked before they move whether journalled or not; files only need their
    // identity for the undo.
    const bool journalling = action.journalled && withoutUndo != 1;
    std::vector<Platform::FileIdentity> identities(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (journalling || order[i]->item->isFolder)
            identities[i] = IdentityOf(*order[i]->item);
    for (std::size_t k = 0; k < steps.size(); ++k)
        journalSlots[k].item = identities[static_cast<std::size_t>(steps[k].move)];
    if (!journalling)
        return true;
    if (withoutUndo == -1)
        return false;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(steps[k].move);
        const PlannedMove& move = moves[i];
        JournalSlot& slot = journalSlots[k];
        slot.from = move.from;
        slot.to = move.to;
        if (steps[k].kind != MoveStep::Direct)
            (steps[k].kind == MoveStep::ToTemporary ? slot.to : slot.from) = EntryPath(*order[i]->item, temporaryNames[i]);
    }
    // Each step's paths are encoded as the journal writes it, into the same two arrays.
    const auto stepAt = [&](std::size_t k, JournalStep& step) {
        const std::size_t i = static_cast<std::size_t>(steps[k].move);
        Platform::EncodeNameInto(step.from, journalSlots[k].from);
        Platform::EncodeNameInto(step.to, journalSlots[k].to);
        step.temporary = steps[k].kind == MoveStep::ToTemporary;
        step.item = identities[i];
    };
    if (!journal)
        journal = std::make_unique<CRenameJournal>();
    QString error;
    const int first = journal->Plan(steps.size(), stepAt, error);
    if (first < 0) {
        journal.reset();
        withoutUndo = action.Interaction().RenameWithoutUndo(error) ? 1 : -1;
        for (JournalSlot& slot : journalSlots)
            slot = {-1, -1, {}, {}, slot.item};
        return withoutUndo == 1;
    }
    for (std::size_t k = 0; k < journalSlots.size(); ++k)
        journalSlots[k].step = journalSlots[k].origin = first + static_cast<int>(k);
    return true;
}

// A move about to happen with another source or target than journalled is written first; false
// when that cannot be done: the pass then ends rather than move anything it could not take back.
bool RenamePass::JournalMove(JournalSlot& slot, const QString& from, const QString& to)
{
    if (!journal || slot.origin < 0 || (slot.from == from && slot.to == to))
        return true;
    const int step = journal->Change(slot.origin, Platform::EncodeName(from), Platform::EncodeName(to));
    if (step < 0) {
        JournalFailed();
        return false;
    }
    slot = {step, slot.origin, from, to, slot.item};
    return true;
}

void RenamePass::JournalDone(const JournalSlot& slot)
{
    if (journal && !journal->Done(slot.step))
        JournalFailed();
}

// The marks are on disk before the run waits on the user, who may well end it there.
bool RenamePass::FlushJournal()
{
    if (!journal || journal->Flush())
        return true;
    JournalFailed();
    return false;
}

// A journal that stops taking records (a full disk) ends the pass before its next move; what
// moved so far stays in the journal, and the undo takes it back.
void RenamePass::JournalFailed()
{
    if (passEnded)
        return;
    action.Interaction().ReportOsError(journal->Path(), journal->LastError(),
                                       Tr("Cannot write the undo journal"),
                                       Tr("Renaming stopped before its next move; what was renamed so far "
                                          "can be taken back with Undo Last Renames."));
    Stop();
    passEnded = 1;
}

