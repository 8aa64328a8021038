#pragma once

#include "engine/RenameJournal.h"

#include <QByteArray>
#include <QString>
#include <vector>

// What an undo did.
struct UndoReport {
    struct LeftAlone {
        QByteArray path; // where the item was looked for, as on disk
        QString reason;
    };
    // Not empty: nothing was changed (no such run, a journal that cannot be trusted, ...).
    QString refusal;
    int restored = 0;
    std::vector<LeftAlone> left; // items the undo could not take back, in the order met
};

// One run kept in the journal folder, as `Nmr --undo --list` shows it.
struct KeptRun {
    int number = 0; // 1 is the newest
    QString journal;
    JournalContents contents;
    QString error; // not empty: the journal cannot be read, and says why
};

// The runs of the journal folder, newest first.
std::vector<KeptRun> ListKeptRuns(const QString& folder = CRenameJournal::DefaultFolder());

// Takes run number (1: the newest) back, the last move first, so that an item that went through
// a temporary name, a chain of names or a renamed folder comes back the way it went. A move is
// taken back only while the item it moved is still the one at its new name (the same inode);
// anything else is listed with the reason and left alone, and nothing is ever overwritten. The
// undo is itself a run with its own journal (unless journalled is false), so undoing again takes
// it back in turn.
UndoReport UndoRun(int number = 1, const QString& folder = CRenameJournal::DefaultFolder(), bool journalled = true);
