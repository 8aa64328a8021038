#pragma once

#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The undo journal of one run: every move the run plans, with the identity of the item it moves,
// written and synced before the first of them happens, then the moves whose target changed while
// the run went on (appended before they happen) and a mark after each move that happened. Paths
// are kept as the bytes the file system knows them by, each record length-prefixed and
// checksummed, so that any name comes back as it was.
struct JournalStep {
    QByteArray from; // full paths, as on disk
    QByteArray to;
    int origin = 0; // the planned step this one stands in for (its own index for a planned step)
    bool temporary = false; // to is a temporary name that opens a ring of moves
    // The item the step moves; unknown in journals of older versions, which undo by name.
    Platform::FileIdentity item;
};

class CRenameJournal {
public:
    // $XDG_STATE_HOME/nomora (default ~/.local/state/nomora).
    static QString DefaultFolder();
    // How many runs the folder keeps; the oldest go when a new one starts.
    static constexpr int kKeptRuns = 20;

    explicit CRenameJournal(QString folder = DefaultFolder());
    ~CRenameJournal();

    CRenameJournal(const CRenameJournal&) = delete;
    CRenameJournal& operator=(const CRenameJournal&) = delete;

    // Writes the planned moves and syncs them to disk; the first call creates the run's journal.
    // Returns the index of the first of them, or -1 with the reason in error (then none of them is
    // in the journal).
    int Plan(const std::vector<JournalStep>& steps, QString& error);
    // The same for count moves that stepAt(k, step) gives one by one as they are written: step
    // keeps the room of its arrays from one move to the next.
    using StepSource = std::function<void(std::size_t k, JournalStep& step)>;
    int Plan(std::size_t count, const StepSource& stepAt, QString& error);
    // One more step, about to be tried, appended without waiting for the disk: for runs that
    // decide each move as they go (an undo). Its index, or -1 when it could not be written.
    int Add(const JournalStep& step);
    // A planned step that is about to be tried with another target (or from another place);
    // returns the index of the step that stands for it now, or -1 when it could not be written
    // (LastError() says why).
    int Change(int step, const QByteArray& from, const QByteArray& to);
    // The step happened. Marks are handed to the system in small batches (a write per move would
    // cost a third of the move) and by Flush; false when a batch could not be written. A mark lost
    // with a killed process costs the undo nothing: it finds the item by its identity.
    bool Done(int step);
    // Hands the marks held back to the system: before the run waits on a question, say, when the
    // user may well end it.
    bool Flush();
    // The errno of the last write that failed.
    int LastError() const { return lastError; }
    // Closes the journal; a run that moved nothing leaves none behind.
    void Finish();

    QString Path() const { return path; }

private:
    // Writes the marks held back, then records.
    bool Append(const QByteArray& records);
    // Appends one step record standing in for the step origin; its index, or -1.
    int AppendStep(const JournalStep& step, int origin);
    // Opens a new journal under its temporary name part; earlier: the journals kept so far.
    bool CreatePart(qint64 now, QStringList& earlier, QString& part, QString& error);

    static constexpr qsizetype kMarkBatch = 1024;
    // What a plan holds of its records before it hands them to the system.
    static constexpr qsizetype kPlanPiece = 64 << 10;

    QString folder;
    QString path;
    int fd = -1;
    bool anyDone = false;
    int lastError = 0;
    qint64 size = 0; // bytes written whole
    QByteArray pendingMarks;
    // The item of every step so far, by index: a changed step moves the item of its origin.
    std::vector<Platform::FileIdentity> items;
    std::vector<bool> temporaries;
};

// One run as its journal tells it.
struct JournalContents {
    qint64 timeMs = 0; // when the run began, milliseconds since the epoch (UTC)
    std::vector<JournalStep> steps;
    std::vector<bool> done;
    // The folder the run worked in (the deepest folder holding every moved item).
    QByteArray Folder() const;
    // The items moved, each once however many of its moves happened (to a temporary name and on).
    int ItemCount() const;
    // Some item is under a temporary name of the run now: the run ended in the middle of a ring.
    bool Interrupted() const;
};

enum class JournalRead { Ok, Missing, Truncated, Corrupt, Newer, Unreadable };

// A torn last record is no failure: the journal reads up to the last record written whole.
JournalRead ReadJournal(const QString& path, JournalContents& contents, QString& error);
// The journals of the folder, newest first.
QStringList ListJournals(const QString& folder);
