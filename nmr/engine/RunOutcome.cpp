#include "engine/RunOutcome.h"

#include "platform/FileNames.h"

#include <QMap>
#include <utility>

namespace {

// The steps of one item: told apart by identity where the journal records it (a move through a
// temporary name is two planned steps of one item), else by the planned step.
QString ItemKey(const JournalStep& step, int index)
{
    if (step.item.Known())
        return QStringLiteral("i%1:%2").arg(step.item.device).arg(step.item.inode);
    return QStringLiteral("s%1").arg(step.origin >= 0 ? step.origin : index);
}

} // namespace

RunOutcome OutcomeOfJournal(const JournalContents& contents)
{
    struct Item {
        QByteArray original; // where the first of its steps found it
        QByteArray now;      // where its last step that happened put it
        bool moved = false;
    };
    QMap<int, QString> firstStepOf; // by index: keeps the items in the order they were planned
    QHash<QString, Item> items;
    for (std::size_t i = 0; i < contents.steps.size(); ++i) {
        const JournalStep& step = contents.steps[i];
        const QString key = ItemKey(step, static_cast<int>(i));
        auto found = items.find(key);
        if (found == items.end()) {
            found = items.insert(key, {step.from, step.from, false});
            firstStepOf.insert(static_cast<int>(i), key);
        }
        if (contents.done[i]) {
            found->now = step.to;
            found->moved = true;
        }
    }
    RunOutcome outcome;
    for (const QString& key : std::as_const(firstStepOf)) {
        const Item& item = items[key];
        if (item.moved && item.now != item.original) {
            ++outcome.renamed;
            outcome.newPaths.insert(Platform::DecodeName(item.original), Platform::DecodeName(item.now));
        } else {
            ++outcome.skipped;
        }
    }
    return outcome;
}

RunJournals::RunJournals(QString journalFolder) : folder(std::move(journalFolder))
{
    const QStringList journals = ListJournals(folder);
    before = QSet<QString>(journals.begin(), journals.end());
}

QStringList RunJournals::Written() const
{
    QStringList written;
    for (const QString& journal : ListJournals(folder))
        if (!before.contains(journal))
            written.prepend(journal); // the list is newest first
    return written;
}

bool RunJournals::AnyWritten() const
{
    return !Written().isEmpty();
}

RunOutcome RunJournals::Outcome() const
{
    RunOutcome total;
    for (const QString& journal : Written()) {
        JournalContents contents;
        QString error;
        if (ReadJournal(journal, contents, error) != JournalRead::Ok)
            continue;
        const RunOutcome run = OutcomeOfJournal(contents);
        total.renamed += run.renamed;
        total.skipped += run.skipped;
        if (total.newPaths.isEmpty()) {
            total.newPaths = run.newPaths;
            continue;
        }
        for (auto move = run.newPaths.begin(); move != run.newPaths.end(); ++move) {
            // A path an earlier journal of the same span gave the item moves on from there.
            const QString first = total.newPaths.key(move.key());
            if (first.isEmpty())
                total.newPaths.insert(move.key(), move.value());
            else if (first == move.value())
                total.newPaths.remove(first); // back where it started
            else
                total.newPaths[first] = move.value();
        }
    }
    return total;
}
