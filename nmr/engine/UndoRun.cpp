#include "engine/UndoRun.h"

#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/MoveFile.h"
#include "platform/Translate.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The folder of the steps being taken back, opened once while they follow each other; both names
// of a step are looked up and moved relative to the same open folder.
class FolderCursor {
public:
    ~FolderCursor() { Clear(); }
    int Open(const QByteArray& folder)
    {
        if (fd >= 0 && folder == path)
            return fd;
        Clear();
        fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            path = folder;
        return fd;
    }
    void Clear()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    QByteArray path;
    int fd = -1;
};

// Items are listed once, however many of their steps fail.
QByteArray ItemKey(const JournalStep& step)
{
    if (!step.item.Known())
        return step.to;
    return QByteArray::number(step.item.device) + ':' + QByteArray::number(step.item.inode);
}

QString JournalStopped(const CRenameJournal& journal)
{
    return Tr("the undo stopped: its journal cannot be written: %1").arg(Platform::ErrorText(journal.LastError()));
}

} // namespace

std::vector<KeptRun> ListKeptRuns(const QString& folder)
{
    std::vector<KeptRun> runs;
    const QStringList journals = ListJournals(folder);
    for (qsizetype i = 0; i < journals.size(); ++i) {
        KeptRun run;
        run.number = static_cast<int>(i) + 1;
        run.journal = journals[i];
        if (ReadJournal(run.journal, run.contents, run.error) == JournalRead::Ok)
            run.error.clear();
        runs.push_back(std::move(run));
    }
    return runs;
}

UndoReport UndoRun(int number, const QString& folder, bool journalled)
{
    UndoReport report;
    const QStringList journals = ListJournals(folder);
    if (journals.isEmpty()) {
        report.refusal = Tr("there is no run to undo (no journal in %1)").arg(folder);
        return report;
    }
    if (number < 1 || number > journals.size()) {
        report.refusal = journals.size() == 1
                             ? Tr("there is no run %1; 1 run kept (Nmr --undo --list lists them)").arg(number)
                             : Tr("there is no run %1; %2 runs kept (Nmr --undo --list lists them)")
                                   .arg(number)
                                   .arg(journals.size());
        return report;
    }
    JournalContents run;
    if (ReadJournal(journals[number - 1], run, report.refusal) != JournalRead::Ok)
        return report;
    report.refusal.clear();

    const std::size_t count = run.steps.size();
    QSet<QByteArray> temporaryPaths;
    for (const JournalStep& step : run.steps)
        if (step.temporary)
            temporaryPaths.insert(step.to);
    // The undo's own journal holds only the moves it tries, each written before it is tried: a
    // move it never made is then never taken for one by an undo of the undo.
    CRenameJournal undoJournal(folder);
    if (journalled && undoJournal.Plan({}, report.refusal) < 0) {
        report.refusal = Tr("the undo cannot be journalled: %1").arg(report.refusal);
        return report;
    }

    FolderCursor folders;
    QSet<QByteArray> listed;
    auto leave = [&report, &listed](const JournalStep& step, const QString& reason) {
        if (!listed.contains(ItemKey(step))) {
            listed.insert(ItemKey(step));
            report.left.push_back({step.to, reason});
        }
    };
    // The run's moves happened one after the other: taken back in the opposite order, each finds
    // its item where that move left it, whatever moves of the run never happened.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = count - 1 - i;
        const JournalStep& step = run.steps[k];
        const int fd = folders.Open(FolderOf(step.to));
        if (fd < 0) {
            if (run.done[k])
                leave(step, Platform::ErrorText(errno));
            continue;
        }
        const QByteArray toName = NameOf(step.to);
        const QByteArray fromName = NameOf(step.from);
        const Platform::FileIdentity there = Platform::ReadIdentityAt(fd, toName);
        // A journal of an older version knows no identities: only the moves it marked done, by name.
        const bool itemThere = step.item.Known() ? step.item.SameItem(there) : run.done[k] && there.Known();
        if (!itemThere) {
            const bool backAlready = step.item.Known() && step.item.SameItem(Platform::ReadIdentityAt(fd, fromName));
            if (run.done[k] && !backAlready)
                leave(step, there.Known() ? Tr("another item has taken its new name since")
                                          : Tr("it is no longer there under its new name (deleted or renamed since)"));
            continue;
        }
        const int undoStep =
            journalled ? undoJournal.Add({step.to, step.from, 0, temporaryPaths.contains(step.from), step.item}) : -1;
        if (journalled && undoStep < 0) {
            report.left.push_back({Platform::EncodeName(undoJournal.Path()), JournalStopped(undoJournal)});
            break;
        }
        if (const int code = Platform::RenameNoReplaceAt(fd, toName, fromName); code != 0) {
            leave(step, code == EEXIST || code == ENOTEMPTY ? Tr("its old name is taken")
                                                            : Platform::ErrorText(code));
            continue;
        }
        if (journalled && !undoJournal.Done(undoStep)) {
            report.left.push_back({Platform::EncodeName(undoJournal.Path()), JournalStopped(undoJournal)});
            break;
        }
        if (!temporaryPaths.contains(step.from))
            ++report.restored;
        // Paths below a folder that moved name other things now.
        if (there.kind == S_IFDIR)
            folders.Clear();
    }
    return report;
}
