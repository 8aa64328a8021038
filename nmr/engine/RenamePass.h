#pragma once

#include "engine/Execute.h"
#include "platform/FileIdentity.h"
#include "platform/FolderHandles.h"
#include "platform/MoveFile.h"

#include <QString>
#include <memory>
#include <vector>

class CFolderQueue;
class CRenameJournal;
struct MoveStep;
struct PlannedMove;

// The rename passes of one run of an action (one pass, or two when folder contents are ordered
// on their own): every item of a pass computed and confirmed, then moved, files first and folders
// at the end, deepest first, in an order that lets chains and rings of names succeed. The run's
// undo journal and the folders it opened live as long as the run; the journal closes with it.
// The action's flags (renameAll, stopped, duplicateCounter, ...) stay on the action, where the
// action's own code reads them.
class RenamePass {
public:
    explicit RenamePass(CExecute& action);
    ~RenamePass();

    RenamePass(const RenamePass&) = delete;
    RenamePass& operator=(const RenamePass&) = delete;

    // One pass over items, in their order; a preview only stores the proposed names.
    void Run(const std::vector<CFileDescriptor*>& items);

private:
    enum class Confirmation { Rename, Drop, StopPass };

    // An item to move and its computed result, known before any move of the pass.
    struct ItemMove {
        CFileDescriptor* item;
        std::unique_ptr<CFileDescriptor> result;
    };
    // Where a move of the pass stands in the undo journal; -1 while it is not journalled.
    struct JournalSlot {
        int step = -1;
        int origin = -1;
        QString from;
        QString to;
        Platform::FileIdentity item; // what the step moves, where it was read
    };

    // Computing and confirming (RenamePass.cpp).
    std::unique_ptr<CFileDescriptor> ProposeResult(const CFileDescriptor& item);
    bool DropIncomplete(const CFileDescriptor& result);
    void StorePreview(CFileDescriptor& item, CFileDescriptor& result);
    Confirmation Confirm(const CFileDescriptor& item, CFileDescriptor& result);
    bool ResolveFailedMove(const CFileDescriptor& item, CFileDescriptor& result,
                           const Platform::MoveOutcome& failure);
    bool TakeGivenName(const RenameAnswer& answer, CFileDescriptor& result);
    bool ApplyChoice(const RenameAnswer& answer, const CFileDescriptor& item, CFileDescriptor& result);
    void Stop();

    // Moving (PassMoves.cpp).
    void RunMoves(std::vector<ItemMove>& files, std::vector<ItemMove>& folderMoves, const CFolderQueue& folders);
    bool ConfirmedAtMove(const CFileDescriptor& item, CFileDescriptor& result);
    // The path of the entry name of the item's folder: its own path for its own name.
    static QString EntryPath(const CFileDescriptor& item, const QString& name);
    // One move inside the item's folder, neither journalled nor retried nor reported. fromName: the
    // entry that moves (its own name or a temporary name); with a known expected identity, the
    // entry must still be that item.
    Platform::MoveOutcome MoveOnce(const CFileDescriptor& item, const QString& fromName, const QString& newName,
                                   const Platform::FileIdentity& expected = {});
    // Journalled, and tried again for as long as the user's answers change the result.
    bool MoveFileJournaledRetrying(const CFileDescriptor& item, CFileDescriptor& result, const QString& fromName,
                                   JournalSlot& slot);
    // Journalled; tried again only under another temporary name when the one chosen is taken.
    bool MoveToTemporaryJournaled(const CFileDescriptor& item, QString& temporaryName, JournalSlot& slot);
    // Journalled when the journal still takes records; never retried.
    void MoveBackJournaled(const CFileDescriptor& item, const QString& temporaryName, JournalSlot& slot);
    // Journalled; never retried.
    bool MoveFolderJournaled(const CFileDescriptor& item, const QString& fromName, const QString& newName,
                             JournalSlot& slot);

    // The undo journal (PassJournal.cpp).
    Platform::FileIdentity IdentityOf(const CFileDescriptor& item);
    bool OpenJournal(const std::vector<ItemMove*>& order, const std::vector<PlannedMove>& moves,
                     const std::vector<MoveStep>& steps, const std::vector<QString>& temporaryNames,
                     std::vector<JournalSlot>& journalSlots);
    bool JournalMove(JournalSlot& slot, const QString& from, const QString& to);
    void JournalDone(const JournalSlot& slot);
    void JournalFailed();
    bool FlushJournal();

    CExecute& action;
    // The folders of the files a pass moves, each opened once.
    Platform::FolderHandles folderHandles;
    // Set by "Skip All" while the moves of a pass run: the files still to move stay.
    int movesHalted = 0;
    // Set by "Skip All" in a confirmation: nothing more moves in the pass.
    int passEnded = 0;
    std::unique_ptr<CRenameJournal> journal;
    // 0: not asked yet; 1: the user agreed to rename without undo; -1: declined.
    int withoutUndo = 0;
};
