#pragma once

#include "engine/RenameJournal.h"

#include <QByteArray>
#include <QString>
#include <vector>

// What an undo of the last run did.
struct UndoReport {
    struct LeftAlone {
        QByteArray path; // where the item was looked for, as on disk
        QString reason;
    };
    // Not empty: nothing was changed (no run to undo, a journal that cannot be trusted, ...).
    QString refusal;
    int restored = 0;
    std::vector<LeftAlone> left; // items the undo could not take back, in the order met
};

// Takes the newest run of the journal folder back: each item whose new name exists and whose old
// name is free moves back, with the same no-overwrite move, the last move first; nothing is ever
// overwritten. The undo is itself a run with its own journal (unless journalled is false), so
// undoing again takes it back in turn.
UndoReport UndoLastRun(const QString& folder = CRenameJournal::DefaultFolder(), bool journalled = true);
