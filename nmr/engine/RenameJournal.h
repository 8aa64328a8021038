#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The undo journal of one run: every move the run plans, written and synced before the first of
// them happens, then the moves whose target changed while the run went on (appended before they
// happen) and a mark after each move that happened. Paths are kept as the bytes the file system
// knows them by, each record length-prefixed and checksummed, so that any name comes back as it was.
struct JournalStep {
    QByteArray from; // full paths, as on disk
    QByteArray to;
    int origin = 0; // the planned step this one stands in for (its own index for a planned step)
    bool temporary = false; // to is a temporary name that opens a ring of moves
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
    // Returns the index of the first of them, or -1 with the reason in error.
    int Plan(const std::vector<JournalStep>& steps, QString& error);
    // A planned step that is about to be tried with another target (or from another place);
    // returns the index of the step that stands for it now, or -1 when it could not be written.
    int Change(int step, const QByteArray& from, const QByteArray& to);
    // The step happened. Marks are written in batches: the last few may be lost with the process.
    void Done(int step);
    // Closes the journal; a run that moved nothing leaves none behind.
    void Finish();

    QString Path() const { return path; }

private:
    // Writes the marks still held back, then records.
    bool Append(const QByteArray& records);

    static constexpr qsizetype kMarkBatch = 4096;

    QString folder;
    QString path;
    int fd = -1;
    int steps = 0;
    bool anyDone = false;
    QByteArray pendingMarks;
};

// One run as its journal tells it.
struct JournalContents {
    qint64 timeMs = 0; // when the run began, milliseconds since the epoch (UTC)
    std::vector<JournalStep> steps;
    std::vector<bool> done;
    // The folder the run worked in (the deepest folder holding every moved item).
    QByteArray Folder() const;
    // The items moved, not counting the steps of temporary names.
    int ItemCount() const;
};

enum class JournalRead { Ok, Missing, Truncated, Corrupt, Newer, Unreadable };

JournalRead ReadJournal(const QString& path, JournalContents& contents, QString& error);
// The journals of the folder, newest first.
QStringList ListJournals(const QString& folder);
