#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What `Nmr --run` and `Nmr --action` were asked to do, as parsed from the arguments after the
// program name.
struct CommandLineOptions {
    enum class OnDuplicate { Skip, Number, Stop };

    QString droplet;    // --run, absolute
    QString dropletAsGiven; // --run as typed, for messages the user matches to the command
    QString actionName; // --action
    QList<QPair<QString, QString>> sets; // --set NAME=TEXT, in order
    bool preview = false;
    // -1: not given (the droplet's value, else the default).
    int files = -1;
    int folders = -1;
    int subfolders = -1;
    OnDuplicate onDuplicate = OnDuplicate::Skip;
    QString listFile;
    bool force = false; // --force: --list-file may replace an existing file
    bool yes = false;
    bool help = false;
    bool listActions = false; // --list-actions
    bool version = false;     // --version
    bool undo = false;        // --undo [N]: take run N back (1, the newest, by default)
    int undoRun = 1;
    bool listRuns = false;    // --undo --list
    bool noUndo = false;      // --no-undo: write no undo journal
    QStringList paths; // absolute

    // Fills options from args; on bad usage returns false with the message in error. Relative
    // paths are made absolute against currentDir.
    static bool Parse(const QStringList& args, const QString& currentDir, CommandLineOptions& options,
                      QString& error);
    static QString Usage();
};
