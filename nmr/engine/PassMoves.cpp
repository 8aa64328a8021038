// The moves of one rename pass: ordered so that chains and rings of names succeed, journalled
// for undo before the first of them happens.
#include "engine/RenamePass.h"

#include "engine/FolderQueue.h"
#include "engine/MoveItem.h"
#include "engine/MoveOrder.h"
#include "platform/FileNames.h"
#include "platform/Translate.h"

#include <QSet>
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
void RenamePass::RunMoves(std::vector<ItemMove>& files, std::vector<ItemMove>& folderMoves,
                          const CFolderQueue& folders)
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
                MoveFileJournaledRetrying(item, result, item.name, slot);
            else
                MoveFolderJournaled(item, item.name, result.name, slot);
            break;
        case MoveStep::ToTemporary:
            if (!skipped && ConfirmedAtMove(item, result))
                inTemporary[i] = MoveToTemporaryJournaled(item, temporaryNames[i], slot) ? 1 : 0;
            break;
        case MoveStep::FromTemporary: {
            if (!inTemporary[i])
                break;
            bool moved = false;
            if (!skipped)
                moved = isFile ? MoveFileJournaledRetrying(item, result, temporaryNames[i], slot)
                               : MoveFolderJournaled(item, temporaryNames[i], result.name, slot);
            // Never left under the temporary name: back to where it was.
            if (!moved)
                MoveBackJournaled(item, temporaryNames[i], slot);
            break;
        }
        }
    }
}

bool RenamePass::ConfirmedAtMove(const CFileDescriptor& item, CFileDescriptor& result)
{
    if (!action.confirmEach || action.renameAll)
        return true;
    if (!FlushJournal())
        return false;
    const Confirmation answer = Confirm(item, result);
    if (answer == Confirmation::StopPass)
        passEnded = 1;
    return answer == Confirmation::Rename;
}

QString RenamePass::EntryPath(const CFileDescriptor& item, const QString& name)
{
    return name == item.name ? item.fullPath : Platform::PathIn(item.folder, name);
}

// Every move of a pass stays inside the folder the item was listed in, opened only while it is
// still that folder: a folder swapped for a link (or another folder) since moves nothing.
Platform::MoveOutcome RenamePass::MoveOnce(const CFileDescriptor& item, const QString& fromName,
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

// Tries until the move succeeds or the item is given up; either way the numbering of
// "Add Number and Rename" ends with the item. fromName is where the item is now in its folder: its
// own name, or the temporary name it stepped aside to.
bool RenamePass::MoveFileJournaledRetrying(const CFileDescriptor& item, CFileDescriptor& result,
                                           const QString& fromName, JournalSlot& slot)
{
    bool moved = false;
    const QString from = EntryPath(item, fromName);
    for (;;) {
        if (!JournalMove(slot, from, result.fullPath))
            break; // kept rather than moved without its undo
        const Platform::MoveOutcome outcome = MoveOnce(item, fromName, result.name);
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
    action.duplicateCounter = 1;
    return moved;
}

bool RenamePass::MoveToTemporaryJournaled(const CFileDescriptor& item, QString& temporaryName, JournalSlot& slot)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0)
            temporaryName = NewTemporaryName();
        if (!JournalMove(slot, item.fullPath, EntryPath(item, temporaryName)))
            return false;
        const Platform::MoveOutcome outcome =
            MoveOnce(item, item.name, temporaryName, item.isFolder ? slot.item : Platform::FileIdentity());
        if (outcome.Ok()) {
            JournalDone(slot);
            return true;
        }
        if (outcome.error != Platform::MoveError::Exists) {
            if (ReportFailedMove(action.Interaction(), item.fullPath, outcome.code,
                                 Tr("The file cannot be renamed.")))
                Stop();
            return false;
        }
    }
    return false;
}

// The item goes back even when the journal cannot record it: the undo finds it where it was.
void RenamePass::MoveBackJournaled(const CFileDescriptor& item, const QString& temporaryName, JournalSlot& slot)
{
    const QString temporaryPath = EntryPath(item, temporaryName);
    const bool journalled = JournalMove(slot, temporaryPath, item.fullPath);
    const Platform::MoveOutcome outcome = MoveOnce(item, temporaryName, item.name);
    if (outcome.Ok()) {
        if (journalled)
            JournalDone(slot);
        return;
    }
    // The journal holds the temporary name: an undo brings the item back.
    if (ReportFailedMove(action.Interaction(), temporaryPath, outcome.code))
        Stop();
}

// No retry for folders; each is tried, also after "Skip All".
bool RenamePass::MoveFolderJournaled(const CFileDescriptor& item, const QString& fromName,
                                     const QString& newName, JournalSlot& slot)
{
    const QString from = EntryPath(item, fromName);
    if (!JournalMove(slot, from, EntryPath(item, newName)))
        return false;
    // A folder is the root of everything below it: what moves must be the folder listed.
    const Platform::MoveOutcome outcome = MoveOnce(item, fromName, newName, slot.item);
    if (outcome.Ok()) {
        JournalDone(slot);
        return true;
    }
    if (ReportFailedMove(action.Interaction(), from, outcome.code))
        Stop();
    return false;
}
