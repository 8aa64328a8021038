// The moves of one rename pass: ordered so that chains and rings of names succeed, journalled
// for undo before the first of them happens.
#include "engine/Execute.h"

#include "engine/FolderQueue.h"
#include "engine/MoveItem.h"
#include "engine/MoveOrder.h"
#include "engine/RenameJournal.h"
#include "platform/FileNames.h"

#include <QSet>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden, and unlike any name a rename would give; a name that is taken anyway is replaced.
QString NewTemporaryName()
{
    static int counter = 0;
    return QStringLiteral(".nmr-swap-%1-%2").arg(getpid()).arg(++counter);
}

} // namespace

// Each item is confirmed (when asked) at its first move, so the questions come in the order of the
// moves; a "Skip All" there ends the pass, one in a conflict question leaves the remaining files.
void CExecute::RunMoves(std::vector<ItemMove>& files, std::vector<ItemMove>& folderMoves, const CFolderQueue& folders)
{
    movesHalted = 0;
    passEnded = 0;
    // A file listed twice moves once, by its first entry: a second move from its old path would
    // take whatever has moved into that name since.
    QSet<QString> sources;
    sources.reserve(static_cast<qsizetype>(files.size()));
    std::erase_if(files, [&sources](ItemMove& file) {
        const qsizetype before = sources.size();
        sources.insert(file.item->fullPath);
        return sources.size() == before;
    });
    std::vector<ItemMove*> order;
    std::vector<PlannedMove> moves;
    order.reserve(files.size());
    moves.reserve(files.size());
    for (ItemMove& file : files)
        order.push_back(&file);
    const std::size_t fileCount = order.size();
    for (const CFolderQueue::Entry& entry : folders)
        order.push_back(&folderMoves[entry.move]);
    for (const ItemMove* move : order)
        moves.push_back({move->item->fullPath, move->result->fullPath});
    if (moves.empty())
        return;

    const std::vector<MoveStep> steps = OrderMoves(moves);
    std::vector<QString> temporaryNames(moves.size());
    for (const MoveStep& step : steps)
        if (step.kind == MoveStep::ToTemporary)
            temporaryNames[step.move] = NewTemporaryName();
    std::vector<JournalSlot> journalSlots(steps.size());
    if (!OpenJournal(order, moves, steps, temporaryNames, journalSlots)) {
        Stop();
        return;
    }

    std::vector<char> inTemporary(moves.size(), 0);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(steps[k].move);
        const bool isFile = i < fileCount;
        const CFileDescriptor& item = *order[i]->item;
        CFileDescriptor& result = *order[i]->result;
        JournalSlot& slot = journalSlots[k];
        const bool skipped = passEnded || (isFile && movesHalted);
        // Folders move by their paths; descriptors opened before might now stand for other paths.
        if (!isFile)
            folderHandles.Clear();
        switch (steps[k].kind) {
        case MoveStep::Direct:
            if (skipped || !ConfirmedAtMove(item, result))
                break;
            if (isFile)
                MoveFile(item, result, item.name, slot);
            else
                MoveFolder(item, item.name, result.name, slot);
            break;
        case MoveStep::ToTemporary:
            if (!skipped && ConfirmedAtMove(item, result))
                inTemporary[i] = MoveToTemporary(item, temporaryNames[i], slot) ? 1 : 0;
            break;
        case MoveStep::FromTemporary: {
            if (!inTemporary[i])
                break;
            bool moved = false;
            if (!skipped)
                moved = isFile ? MoveFile(item, result, temporaryNames[i], slot)
                               : MoveFolder(item, temporaryNames[i], result.name, slot);
            // Never left under the temporary name: back to where it was.
            if (!moved)
                MoveBack(item, temporaryNames[i], slot);
            break;
        }
        }
    }
}

bool CExecute::ConfirmedAtMove(const CFileDescriptor& item, CFileDescriptor& result)
{
    if (!confirmEach || renameAll)
        return true;
    if (!FlushJournal())
        return false;
    const Confirmation answer = Confirm(item, result);
    if (answer == Confirmation::StopPass)
        passEnded = 1;
    return answer == Confirmation::Rename;
}

// Which item a move takes, read in the folder it was listed in: the undo moves back only that one.
Platform::FileIdentity CExecute::IdentityOf(const CFileDescriptor& item)
{
    if (item.listedInode != 0 && item.folderIdentity.Known())
        return {item.folderIdentity.device, item.listedInode, S_IFREG, 0};
    const int folder = folderHandles.Open(item.folder, item.folderIdentity);
    if (folder < 0)
        return {};
    return Platform::ReadIdentityAt(folder, item.rawName.isEmpty() ? Platform::EncodeName(item.name) : item.rawName);
}

bool CExecute::OpenJournal(const std::vector<ItemMove*>& order, const std::vector<PlannedMove>& moves,
                           const std::vector<MoveStep>& steps, const std::vector<QString>& temporaryNames,
                           std::vector<JournalSlot>& journalSlots)
{
    // Folders are checked before they move whether journalled or not; files only need their
    // identity for the undo.
    const bool journalling = journalled && withoutUndo != 1;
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
    std::vector<JournalStep> planned;
    planned.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(steps[k].move);
        const PlannedMove& move = moves[i];
        JournalSlot& slot = journalSlots[k];
        slot.from = move.from;
        slot.to = move.to;
        if (steps[k].kind != MoveStep::Direct)
            (steps[k].kind == MoveStep::ToTemporary ? slot.to : slot.from) = EntryPath(*order[i]->item, temporaryNames[i]);
        planned.push_back({Platform::EncodeName(slot.from), Platform::EncodeName(slot.to), 0,
                           steps[k].kind == MoveStep::ToTemporary, identities[i]});
    }
    if (!journal)
        journal = std::make_unique<CRenameJournal>();
    QString error;
    const int first = journal->Plan(planned, error);
    if (first < 0) {
        journal.reset();
        withoutUndo = Interaction().RenameWithoutUndo(error) ? 1 : -1;
        for (JournalSlot& slot : journalSlots)
            slot = {-1, -1, {}, {}, slot.item};
        return withoutUndo == 1;
    }
    for (std::size_t k = 0; k < journalSlots.size(); ++k)
        journalSlots[k].step = journalSlots[k].origin = first + static_cast<int>(k);
    return true;
}

void CExecute::EndJournal()
{
    journal.reset();
    withoutUndo = 0;
}

// A move about to happen with another source or target than journalled is written first; false
// when that cannot be done: the pass then ends rather than move anything it could not take back.
bool CExecute::Journal(JournalSlot& slot, const QString& from, const QString& to)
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

void CExecute::JournalDone(const JournalSlot& slot)
{
    if (journal && !journal->Done(slot.step))
        JournalFailed();
}

// The marks are on disk before the run waits on the user, who may well end it there.
bool CExecute::FlushJournal()
{
    if (!journal || journal->Flush())
        return true;
    JournalFailed();
    return false;
}

// A journal that stops taking records (a full disk) ends the pass before its next move; what
// moved so far stays in the journal, and the undo takes it back.
void CExecute::JournalFailed()
{
    if (passEnded)
        return;
    Interaction().ReportOsError(journal->Path(), journal->LastError(), QStringLiteral("Cannot write the undo journal"),
                                QStringLiteral("Renaming stopped before its next move; what was renamed so far can "
                                               "be taken back with Undo Last Renames."));
    Stop();
    passEnded = 1;
}

bool CExecute::MoveToTemporary(const CFileDescriptor& item, QString& temporaryName, JournalSlot& slot)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0)
            temporaryName = NewTemporaryName();
        if (!Journal(slot, item.fullPath, EntryPath(item, temporaryName)))
            return false;
        const Platform::MoveOutcome outcome =
            MoveWithin(item, item.name, temporaryName, item.isFolder ? slot.item : Platform::FileIdentity());
        if (outcome.Ok()) {
            JournalDone(slot);
            return true;
        }
        if (outcome.error != Platform::MoveError::Exists) {
            if (ReportFailedMove(Interaction(), item.fullPath, outcome.code, QStringLiteral("The file cannot be renamed.")))
                Stop();
            return false;
        }
    }
    return false;
}

// The item goes back even when the journal cannot record it: the undo finds it where it was.
void CExecute::MoveBack(const CFileDescriptor& item, const QString& temporaryName, JournalSlot& slot)
{
    const QString temporaryPath = EntryPath(item, temporaryName);
    const bool journalled = Journal(slot, temporaryPath, item.fullPath);
    const Platform::MoveOutcome outcome = MoveWithin(item, temporaryName, item.name);
    if (outcome.Ok()) {
        if (journalled)
            JournalDone(slot);
        return;
    }
    // The journal holds the temporary name: an undo brings the item back.
    if (ReportFailedMove(Interaction(), temporaryPath, outcome.code))
        Stop();
}

// No retry for folders; each is tried, also after "Skip All".
bool CExecute::MoveFolder(const CFileDescriptor& item, const QString& fromName, const QString& newName,
                          JournalSlot& slot)
{
    const QString from = EntryPath(item, fromName);
    if (!Journal(slot, from, EntryPath(item, newName)))
        return false;
    // A folder is the root of everything below it: what moves must be the folder listed.
    const Platform::MoveOutcome outcome = MoveWithin(item, fromName, newName, slot.item);
    if (outcome.Ok()) {
        JournalDone(slot);
        return true;
    }
    if (ReportFailedMove(Interaction(), from, outcome.code))
        Stop();
    return false;
}
