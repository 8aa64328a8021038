#pragma once

// The undo journals of a benchmark's runs go to a state folder of their own, removed at the end:
// among the user's runs they would fill the undo list and push the user's own out of the ones
// kept. It lies beside the home's state folder (or in BENCH_STATE), on the same file system, so
// that a journal's sync costs what it costs there.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class BenchStateHome {
public:
    BenchStateHome() : folder(Parent() + QStringLiteral("/nmr-bench-state-XXXXXX"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path()));
    }
    QString Path() const { return folder.path(); }

private:
    static QString Parent()
    {
        const QString chosen = qEnvironmentVariable("BENCH_STATE");
        const QString parent = chosen.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : chosen;
        QDir().mkpath(parent);
        return parent;
    }
    QTemporaryDir folder;
};
