#include "engine/UndoRun.h"

#include "platform/MoveFile.h"

#include <QSet>
#include <cerrno>
#include <sys/stat.h>

namespace {

bool Exists(const QByteArray& path)
{
    struct stat status;
    return lstat(path.constData(), &status) == 0;
}

// The step of each planned move that counts: the one that happened, else the last one tried
// (a run killed between a move and its mark leaves that one unmarked). Last move first.
struct Effective {
    const JournalStep* step;
    bool done;
};

std::vector<Effective> EffectiveSteps(const JournalContents& run)
{
    std::vector<int> chosen(run.steps.size(), -1);
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        int& slot = chosen[static_cast<std::size_t>(run.steps[i].origin)];
        if (slot < 0 || !run.done[static_cast<std::size_t>(slot)])
            slot = static_cast<int>(i);
    }
    std::vector<Effective> effective;
    for (std::size_t origin = run.steps.size(); origin-- > 0;)
        if (chosen[origin] >= 0)
            effective.push_back({&run.steps[static_cast<std::size_t>(chosen[origin])],
                                 run.done[static_cast<std::size_t>(chosen[origin])]});
    return effective;
}

QString WhyLeft(bool newNameExists, bool oldNameExists)
{
    if (!newNameExists && !oldNameExists)
        return QStringLiteral("it is no longer there under its new name (deleted or renamed since)");
    if (!newNameExists)
        return QStringLiteral("it is no longer there under its new name, and its old name is taken");
    return QStringLiteral("its old name is taken");
}

} // namespace

UndoReport UndoLastRun(const QString& folder, bool journalled)
{
    UndoReport report;
    const QStringList journals = ListJournals(folder);
    if (journals.isEmpty()) {
        report.refusal = QStringLiteral("there is no run to undo (no journal in %1)").arg(folder);
        return report;
    }
    JournalContents run;
    if (ReadJournal(journals.first(), run, report.refusal) != JournalRead::Ok)
        return report;

    const std::vector<Effective> steps = EffectiveSteps(run);
    QSet<QByteArray> temporaryPaths;
    for (const JournalStep& step : run.steps)
        if (step.temporary)
            temporaryPaths.insert(step.to);
    CRenameJournal undoJournal(folder);
    int first = -1;
    if (journalled) {
        std::vector<JournalStep> planned;
        planned.reserve(steps.size());
        for (const Effective& effective : steps)
            planned.push_back({effective.step->to, effective.step->from, 0,
                               temporaryPaths.contains(effective.step->from)});
        first = undoJournal.Plan(planned, report.refusal);
        if (first < 0) {
            report.refusal = QStringLiteral("the undo cannot be journalled: ") + report.refusal;
            return report;
        }
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const JournalStep& step = *steps[k].step;
        const bool newNameExists = Exists(step.to);
        const bool oldNameExists = Exists(step.from);
        if (newNameExists && !oldNameExists) {
            if (const int code = Platform::RenameNoReplace(step.to, step.from); code != 0) {
                report.left.push_back({step.to, QString::fromLocal8Bit(strerror(code))});
                continue;
            }
            undoJournal.Done(first < 0 ? -1 : first + static_cast<int>(k));
            if (!step.temporary)
                ++report.restored;
        } else if (steps[k].done) {
            report.left.push_back({step.to, WhyLeft(newNameExists, oldNameExists)});
        }
        // An unmarked step whose item is still under its old name never happened.
    }
    return report;
}
