// The moves of one rename pass: ordered so that chains and rings of names succeed, journalled
// for undo before the first of them happens.
#include "engine/Execute.h"

#include "engine/FolderQueue.h"
#include "engine/MoveItem.h"
#include "engine/MoveOrder.h"
#include "engine/RenameJournal.h"
#include "platform/FileNames.h"

#include <QSet>
#include <unistd.h>

namespace {

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/'));
}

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
    // A name that is not UTF-8 shares its path with a look-alike: it takes no part in the order or
    // the journal, and its move fails and is reported at once.
    // A file listed twice moves once, by its first entry: a second move from its old path would
    // take whatever has moved into that name since.
    QSet<QString> sources;
    sources.reserve(static_cast<qsizetype>(files.size()));
    std::erase_if(files, [this, &sources](ItemMove& file) {
        if (file.item->undecodableName) {
            JournalSlot unjournalled;
            if (!passEnded && !movesHalted && ConfirmedAtMove(*file.item, *file.result))
                MoveFile(*file.item, *file.result, file.item->fullPath, unjournalled);
            return true;
        }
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
    for (const CFolderQueue::Entry& entry : folders) {
        ItemMove& folder = folderMoves[entry.move];
        if (!folder.item->undecodableName) {
            order.push_back(&folder);
            continue;
        }
        JournalSlot unjournalled;
        if (!passEnded && ConfirmedAtMove(*folder.item, *folder.result))
            MoveFolder(folder.item->fullPath, true, folder.result->name, unjournalled);
    }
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
    if (!OpenJournal(moves, steps, temporaryNames, journalSlots)) {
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
                MoveFile(item, result, item.fullPath, slot);
            else
                MoveFolder(item.fullPath, item.undecodableName, result.name, slot);
            break;
        case MoveStep::ToTemporary:
            if (!skipped && ConfirmedAtMove(item, result))
                inTemporary[i] = MoveToTemporary(item.fullPath, item.undecodableName, temporaryNames[i], slot) ? 1 : 0;
            break;
        case MoveStep::FromTemporary: {
            if (!inTemporary[i])
                break;
            const QString temporaryPath = FolderOf(item.fullPath) + u'/' + temporaryNames[i];
            bool moved = false;
            if (!skipped)
                moved = isFile ? MoveFile(item, result, temporaryPath, slot)
                               : MoveFolder(temporaryPath, false, result.name, slot);
            // Never left under the temporary name: back to where it was.
            if (!moved)
                MoveBack(temporaryPath, item.fullPath, slot);
            break;
        }
        }
    }
}

bool CExecute::ConfirmedAtMove(const CFileDescriptor& item, CFileDescriptor& result)
{
    if (!confirmEach || renameAll)
        return true;
    const Confirmation answer = Confirm(item, result);
    if (answer == Confirmation::StopPass)
        passEnded = 1;
    return answer == Confirmation::Rename;
}

bool CExecute::OpenJournal(const std::vector<PlannedMove>& moves, const std::vector<MoveStep>& steps,
                           const std::vector<QString>& temporaryNames, std::vector<JournalSlot>& journalSlots)
{
    if (!journalled || withoutUndo == 1)
        return true;
    if (withoutUndo == -1)
        return false;
    std::vector<JournalStep> planned;
    planned.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const PlannedMove& move = moves[static_cast<std::size_t>(steps[k].move)];
        JournalSlot& slot = journalSlots[k];
        slot.from = move.from;
        slot.to = move.to;
        if (steps[k].kind != MoveStep::Direct) {
            const QString temporaryPath = FolderOf(move.from) + u'/' + temporaryNames[static_cast<std::size_t>(steps[k].move)];
            (steps[k].kind == MoveStep::ToTemporary ? slot.to : slot.from) = temporaryPath;
        }
        planned.push_back({Platform::EncodeName(slot.from), Platform::EncodeName(slot.to), 0,
                           steps[k].kind == MoveStep::ToTemporary});
    }
    if (!journal)
        journal = std::make_unique<CRenameJournal>();
    QString error;
    const int first = journal->Plan(planned, error);
    if (first < 0) {
        journal.reset();
        withoutUndo = Interaction().RenameWithoutUndo(error) ? 1 : -1;
        for (JournalSlot& slot : journalSlots)
            slot = JournalSlot();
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
// when that cannot be done and the user would rather keep the item than lose its undo.
bool CExecute::Journal(JournalSlot& slot, const QString& from, const QString& to)
{
    if (!journal || slot.origin < 0 || (slot.from == from && slot.to == to))
        return true;
    const int step = journal->Change(slot.origin, Platform::EncodeName(from), Platform::EncodeName(to));
    if (step < 0) {
        if (withoutUndo == 0)
            withoutUndo = Interaction().RenameWithoutUndo(journal->Path() + QStringLiteral(": cannot be written")) ? 1 : -1;
        if (withoutUndo != 1)
            return false;
    }
    slot = {step, slot.origin, from, to};
    return true;
}

void CExecute::JournalDone(const JournalSlot& slot)
{
    if (journal)
        journal->Done(slot.step);
}

bool CExecute::MoveToTemporary(const QString& from, bool undecodableName, QString& temporaryName, JournalSlot& slot)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0)
            temporaryName = NewTemporaryName();
        if (!Journal(slot, from, FolderOf(from) + u'/' + temporaryName))
            return false;
        const Platform::MoveOutcome outcome = MoveItem(from, undecodableName, temporaryName);
        if (outcome.Ok()) {
            JournalDone(slot);
            return true;
        }
        if (outcome.error != Platform::MoveError::Exists) {
            if (ReportFailedMove(Interaction(), from, outcome.code, QStringLiteral("The file cannot be renamed.")))
                Stop();
            return false;
        }
    }
    return false;
}

void CExecute::MoveBack(const QString& temporaryPath, const QString& oldPath, JournalSlot& slot)
{
    const QString oldName = oldPath.mid(oldPath.lastIndexOf(u'/') + 1);
    Platform::MoveOutcome outcome{Platform::MoveError::Other, EIO};
    if (Journal(slot, temporaryPath, oldPath)) {
        outcome = MoveItem(temporaryPath, false, oldName);
        if (outcome.Ok()) {
            JournalDone(slot);
            return;
        }
    }
    // The journal holds the temporary name: an undo brings the item back.
    if (ReportFailedMove(Interaction(), temporaryPath, outcome.code))
        Stop();
}

// No retry for folders; each is tried, also after "Skip All".
bool CExecute::MoveFolder(const QString& from, bool undecodableName, const QString& newName, JournalSlot& slot)
{
    if (!Journal(slot, from, FolderOf(from) + u'/' + newName))
        return false;
    const Platform::MoveOutcome outcome = MoveItem(from, undecodableName, newName);
    if (outcome.Ok()) {
        JournalDone(slot);
        return true;
    }
    if (ReportFailedMove(Interaction(), from, outcome.code))
        Stop();
    return false;
}
