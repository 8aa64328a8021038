#pragma once

#include "engine/RenameJournal.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What a run did, as the undo journals it wrote tell it: the items it renamed, with their new
// paths, and the items it meant to rename and left as they were (skipped in a question, failed,
// or left when the run was stopped).
struct RunOutcome {
    int renamed = 0;
    int skipped = 0;
    QHash<QString, QString> newPaths; // old path -> new path of each item renamed
};

// The outcome of one journal's run.
RunOutcome OutcomeOfJournal(const JournalContents& contents);

// Notes the journals of the folder when made; Outcome then reads those written since, oldest
// first (an undo, or a run after another, is followed through: a path renamed twice maps to its
// last name).
class RunJournals {
public:
    explicit RunJournals(QString folder = CRenameJournal::DefaultFolder());
    // Whether a journal was written since.
    bool AnyWritten() const;
    RunOutcome Outcome() const;

private:
    QStringList Written() const;

    QString folder;
    QSet<QString> before;
};
